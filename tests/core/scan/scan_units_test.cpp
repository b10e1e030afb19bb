// A scan in molecule units: every rate constant of the step's order, K of
// its change in moles, the fits' A, and the texts that name them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/plot/arrhenius_plot.h"
#include "core/report/scan_texts.h"
#include "core/scan/scan_result.h"

namespace korvan {
namespace {

constexpr double PER_MOLAR = 6.02214076e20;  // molecule cm^-3 in 1 M

// A + B -> AB with diffusion: k, k_TST and k_diff bimolecular, the reverse
// unimolecular, K in M^-1.
ScanResult association() {
  ScanResult result;
  result.title = "A + B";
  result.two_reactants = true;
  result.product_count = 1;
  result.diffusion = true;
  ScanRow row{300.0, 7.5, -11.0, 2.0, 4.0e7, 4.1e7, 7.0e9, ""};
  row.equilibrium_constant = 1.0e8;
  row.reverse_rate = 0.4;
  ScanRow warmer = row;
  warmer.temperature = 350.0;
  warmer.rate = 9.0e7;
  warmer.reverse_rate = 2.5;
  result.rows = {row, warmer};
  result.fits = fit_rates({{300.0, 4.0e7}, {350.0, 9.0e7}});
  result.reverse_arrhenius = fit_arrhenius({{300.0, 0.4}, {350.0, 2.5}});
  return result;
}

TEST(ScanInUnits, MoleculeUnitsConvertEachQuantityByItsOrderAndTheTextsSaySo) {
  const ScanResult molar = association();
  const ScanResult molecule = scan_in_units(association(), RateUnits::molecule);
  const ScanRow& row = molecule.rows[0];
  EXPECT_DOUBLE_EQ(row.rate, 4.0e7 / PER_MOLAR);
  EXPECT_DOUBLE_EQ(row.rate_tst, 4.1e7 / PER_MOLAR);
  EXPECT_DOUBLE_EQ(row.k_diff, 7.0e9 / PER_MOLAR);
  EXPECT_DOUBLE_EQ(row.equilibrium_constant, 1.0e8 / PER_MOLAR);
  EXPECT_EQ(row.reverse_rate, 0.4);
  EXPECT_EQ(row.Gact, 7.5);
  EXPECT_DOUBLE_EQ(molecule.fits.arrhenius.fit->A, molar.fits.arrhenius.fit->A / PER_MOLAR);
  EXPECT_EQ(molecule.fits.arrhenius.fit->Ea, molar.fits.arrhenius.fit->Ea);
  EXPECT_EQ(molecule.reverse_arrhenius.fit->A, molar.reverse_arrhenius.fit->A);
  EXPECT_EQ(molecule.fits.eyring.fit->dS, molar.fits.eyring.fit->dS);  // ΔS‡ stays that of 1 M

  const ScanTable table = scan_table(molecule);
  EXPECT_EQ(table.headers[3], "k (cm³ molecule⁻¹ s⁻¹)");
  EXPECT_EQ(table.headers[5], "k_diff (cm³ molecule⁻¹ s⁻¹)");
  const nlohmann::json json = nlohmann::json::parse(scan_json(molecule));
  EXPECT_EQ(json["rate_units"], "cm³ molecule⁻¹ s⁻¹");
  EXPECT_EQ(json["equilibrium_constant_units"], "cm³ molecule⁻¹");
  EXPECT_EQ(json["reverse_rate_units"], "s⁻¹");
  const ArrheniusPlot plot = arrhenius_plot(molecule);
  EXPECT_EQ(plot.y_title, "ln(k / cm³ molecule⁻¹ s⁻¹)");
  EXPECT_NE(plot.point_labels[0].find("cm³ molecule⁻¹ s⁻¹"), std::string::npos) << plot.point_labels[0];

  const nlohmann::json in_molar = nlohmann::json::parse(scan_json(molar));
  EXPECT_EQ(in_molar["equilibrium_constant_units"], "M⁻¹");
  EXPECT_EQ(in_molar["rows"][1]["reverse_rate"], 2.5);
  EXPECT_EQ(arrhenius_plot(molar).y_title, "ln(k / M⁻¹ s⁻¹)");
}

}  // namespace
}  // namespace korvan
