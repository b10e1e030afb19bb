#include "core/report/scan_texts.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/kinetics/rate_units.h"

namespace korvan {
namespace {

// Two rows with a rate, one without; diffusion on, two reactants.
ScanResult two_rows_and_a_failure() {
  ScanResult result;
  result.title = "A + B";
  result.two_reactants = true;
  result.diffusion = true;
  result.solvent = "Water";
  result.viscosity = 0.000891;
  result.rows = {
      {300.0, 14.5, -2.25, 1.25, 200.5, 201.0, 7.5e9, ""},
      {350.0, 15.0, -2.5, 1.125, 900.0, 901.0, 8.75e9, ""},
      {1.0, 4.5, -2.0, NaN, NaN, NaN, NaN, "Run error: math range error in exp"},
  };
  result.fits = fit_rates({{300.0, 200.5}, {350.0, 900.0}});
  return result;
}

TEST(ScanTexts, TheTableShowsTheRunsUnitsAndADashForWhatIsMissing) {
  const ScanTable table = scan_table(two_rows_and_a_failure());
  EXPECT_EQ(table.headers, (std::vector<std::string>{"T (K)", "ΔG‡ (kcal/mol)", "κ", "k (M⁻¹ s⁻¹)", "k_TST (M⁻¹ s⁻¹)",
                                                     "k_diff (M⁻¹ s⁻¹)"}));
  EXPECT_EQ(table.cells[0], (std::vector<std::string>{"300", "14.50", "1.250", "2.00e+02", "2.01e+02", "7.50e+09"}));
  EXPECT_EQ(table.cells[2], (std::vector<std::string>{"1", "4.50", "—", "—", "—", "—"}));
  EXPECT_EQ(table.notes[2], "Run error: math range error in exp");
  EXPECT_EQ(rate_units_symbol(1, RateUnits::molar), "s⁻¹");
}

TEST(ScanTexts, CsvHasEveryNumberInFullAndTheReasonQuoted) {
  EXPECT_EQ(scan_csv(two_rows_and_a_failure()),
            "temperature,Gact,Greact,kappa,rate,rate_tst,k_diff,reason\n"
            "300.0,14.5,-2.25,1.25,200.5,201.0,7500000000.0,\n"
            "350.0,15.0,-2.5,1.125,900.0,901.0,8750000000.0,\n"
            "1.0,4.5,-2.0,,,,,\"Run error: math range error in exp\"\n");
}

TEST(ScanTexts, JsonGivesNullForMissingValuesAndTheReasonOfAnAbsentFit) {
  const std::string json = scan_json(two_rows_and_a_failure());
  EXPECT_NE(json.find("\"kappa\": null,\n      \"rate\": null,"), std::string::npos) << json;
  EXPECT_NE(json.find("\"reason\": \"Run error: math range error in exp\""), std::string::npos);
  EXPECT_NE(
      json.find("\"modified_arrhenius\": {\n    \"A\": null,\n    \"n\": null,\n    \"Ea\": null,\n    \"r2\": "
                "null,\n    \"max_rel_dev\": null,\n    \"reason\": \"needs 3 temperatures with a finite positive "
                "rate constant, has 2\"\n  }"),
      std::string::npos)
      << json;
  EXPECT_NE(json.find("\"viscosity\": 0.000891"), std::string::npos);
}

TEST(ScanTexts, TheReportSaysTheViscosityIsHeldAndWhyAFitIsAbsent) {
  const std::string report = scan_report_text(two_rows_and_a_failure());
  EXPECT_NE(report.find("Diffusion: viscosity held at 0.000891 Pa·s (Water) over the whole range\n"),
            std::string::npos);
  EXPECT_NE(report.find("\n    1            4.50      —            —                —                 —  Run error: "
                        "math range error in exp\n"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("Modified Arrhenius fit, k = A·Tⁿ·exp(−Ea/(RT)): none (needs 3 temperatures with a finite "
                        "positive rate constant, has 2)\n"),
            std::string::npos);
  EXPECT_EQ(scan_point_label(298.15, 196.25, two_rows_and_a_failure()), "T = 298.15 K, k = 1.96e+02 M⁻¹ s⁻¹");
}

}  // namespace
}  // namespace korvan
