#include "core/report/run_texts.h"

#include <gtest/gtest.h>

#include "core/engine/ejecucion.h"
#include "support/species_fixture.h"

namespace korvan {
namespace {

using testing_support::species;

const auto R1 = species({-100.0, -99.95, -99.94, 298.15});
const auto R2 = species({-50.0, -49.97, -49.96, 298.15});
const auto TS = species({-149.98, -149.905, -149.89, 298.15, -1200.5});
const auto TS_BELOW = species({-151.0, -149.905, -149.89, 298.15, -1200.5});
const auto P1 = species({-150.01, -149.93, -149.92, 298.15});

// Two reactants, one product, cage effects, diffusion in water, degeneracy 2:
// Greact -8.17, Gact 8.11, rate 7.50e+07, ALPH1 17.23, ALPH2 28.72, u 5.79, Kappa 5.38.
Ejecucion tunnelling_run(bool print_data) {
  Ejecucion ej("path", R1, R2, TS, P1, nullptr, true, true, "Water", 3.5, 3.5, 7.0, 2.0, print_data);
  ej.run();
  return ej;
}

// Gact -629.4 without cage effects: the negative-barrier branch.
Ejecucion negative_run(bool print_data, bool diffusion) {
  Ejecucion ej("neg", R1, R2, TS_BELOW, P1, nullptr, false, diffusion, "Benzene", 0.0, 0.0, 0.0, 1.0, print_data);
  ej.run();
  return ej;
}

const std::string RESULTS_SEPARATOR(29, '_');
const std::string DETAILS_SEPARATOR(38, '_');

TEST(RunTextsTest, ResultsBlockWithCageEffects) {
  EXPECT_EQ(results_block(tunnelling_run(false)),
            "Pathway:  path\n"
            "Gibbs Free Energy of \n\treaction (kcal/mol):   -8.17\n\n"
            "Gibbs Free Energy of \n\tactivation with cage effects \n\t (kcal/mol):   8.11\n\n"
            "Rate Constant \n\twith cage effects :    7.50e+07\n\n"
            "ALPH1:17.23\nALPH2:28.72\nu:5.79\nKappa:5.38\n" +
                RESULTS_SEPARATOR + "\n");
}

TEST(RunTextsTest, ResultsBlockOfANegativeBarrier) {
  EXPECT_EQ(results_block(negative_run(false, false)),
            "Pathway:  neg\n"
            "Gibbs Free Energy of \n\treaction (kcal/mol):   -8.17\n\n"
            "Gibbs Free Energy of \n\tactivation  (kcal/mol):   -629.4\n\n"
            "Rate Constant :    nan\n\n"
            "ALPH1:nan\nALPH2:nan\nu:nan\nKappa:1.0\n" +
                RESULTS_SEPARATOR + "\n");
}

TEST(RunTextsTest, DetailsBlockEndsInMoreLineFeedsWithCageEffects) {
  const std::string body =
      "Imag. Freq. (cm-1):  \t\t\t-1200.5\n\n"
      "Reaction enthalpies (dH)\n"
      "\tdH reaction (kcal/mol):  \t-12.55\n"
      "\tdH activation (kcal/mol):\t6.28\n\n"
      "Reaction ZPE (dZPE)  \n"
      "\tdZPE reaction (kcal/mol):  \t-6.28\n"
      "\tdZPE activation (kcal/mol):\t9.41\n\n"
      "Temperature (K):  298.15";
  // tunnelling_run has diffusion on: its two rate constants follow.
  const std::string diffusion =
      "Diffusion limit\n\tk_TST (M\u207b\u00b9 s\u207b\u00b9):   \t7.57e+07\n"
      "\tk_diff (M\u207b\u00b9 s\u207b\u00b9):  \t7.42e+09\n\n";
  EXPECT_EQ(details_block(tunnelling_run(false)),
            "Pathway:  path\n" + body + "\n\n\n\n" + diffusion + DETAILS_SEPARATOR + "\n");
  EXPECT_EQ(details_block(negative_run(false, false)), "Pathway:  neg\n" + body + "\n\n" + DETAILS_SEPARATOR + "\n");
}

// With diffusion the Details panel says why the rate constant changed: k_diff
// is 4000 pi N_A (kT/(6 pi eta r1) + kT/(6 pi eta r2)) R = 7.419e9 M^-1 s^-1 for
// water (eta 0.000891 Pa s), r1 = r2 = 3.5 A, R = 7 A at 298.15 K (python3),
// and k_TST is what gives the Results panel's 7.50e+07 through
// k = k_diff k_TST / (k_diff + k_TST).
TEST(RunTextsTest, DetailsWithDiffusionGiveKtstAndKdiff) {
  const std::string details = details_block(tunnelling_run(false));
  const std::string tst_label = "\tk_TST (M\u207b\u00b9 s\u207b\u00b9):   \t";
  const std::string diff_label = "\tk_diff (M\u207b\u00b9 s\u207b\u00b9):  \t";
  const std::size_t tst_at = details.find(tst_label);
  const std::size_t diff_at = details.find(diff_label);
  ASSERT_NE(tst_at, std::string::npos) << details;
  ASSERT_NE(diff_at, std::string::npos) << details;
  const double k_tst = std::stod(details.substr(tst_at + tst_label.size()));
  const double k_diff = std::stod(details.substr(diff_at + diff_label.size()));
  EXPECT_EQ(k_diff, 7.42e9);
  EXPECT_NEAR(k_diff * k_tst / (k_diff + k_tst), 7.50e7, 0.01 * 7.50e7);
  EXPECT_EQ(details_block(negative_run(false, false)).find("k_TST"), std::string::npos) << "none without diffusion";
}

TEST(RunTextsTest, InputSummaryWithDiffusionAndFileLabels) {
  Ejecucion ej("path", R1, nullptr, TS, P1, nullptr, true, true, " other", 3.5, 2.0, 7.25, 1.0, true, 0.001);
  EXPECT_EQ(input_summary(ej, {"r1.log", "", "ts.log", "", ""}),
            "=== Input summary ===\n"
            "Pathway title: path\n\n"
            "Species (Thermal Free Enthalpy, ZPE, eH):\n"
            "  React-1 [r1.log]  G=-100,  ZPE=-99.95,  eH=-99.94\n"
            "  React-2  G=0,  ZPE=0,  eH=0\n"
            "  TS      [ts.log]  G=-149.98,  ZPE=-149.905,  eH=-149.89,  |ν‡|=1200.5 cm⁻¹\n"
            "  Prod-1   G=-150.01,  ZPE=-149.93,  eH=-149.92\n"
            "  Prod-2   G=0,  ZPE=0,  eH=0\n\n"
            "Conditions & options:\n"
            "  Temperature (K): 298.15\n"
            "  Tunneling:       YES (κ computed by CK.tst)\n"
            "  Degeneracy:      1\n"
            "  Cage effects:    YES\n"
            "  Diffusion:       YES\n"
            "    Solvent:        other\n"
            "    Radius R1 (Å): 3.5\n"
            "    Radius R2 (Å): 2\n"
            "    Rxn dist (Å):  7.25\n"
            "======================\n\n");
}

TEST(RunTextsTest, InputSummaryPrintsAMissingTransitionStateValueAsNan) {
  Ejecucion ej("t", R1, nullptr, species({NaN, -1.0, -1.0, 298.15, -50.0}), P1);
  const std::string summary = input_summary(ej, {});
  EXPECT_NE(summary.find("  TS       G=nan,  ZPE=-1,  eH=-1,  |ν‡|=50 cm⁻¹\n"), std::string::npos) << summary;
  EXPECT_NE(summary.find("  Cage effects:    NO\n  Diffusion:       NO\n======================"), std::string::npos);
}

TEST(RunTextsTest, PanelTextsPutTheInputSummaryBeforeTheDetailsOnlyWithPrintData) {
  const std::array<std::string, 5> labels = {"r1.log", "r2.log", "ts.log", "p1.log", ""};
  for (bool print_data : {false, true}) {
    const Ejecucion ej = tunnelling_run(print_data);
    const PanelTexts panels = panel_texts(ej, labels);
    EXPECT_EQ(panels.results, results_block(ej)) << print_data;
    EXPECT_EQ(panels.details, (print_data ? input_summary(ej, labels) : std::string()) + details_block(ej))
        << print_data;
    EXPECT_EQ(panels.results.find("=== Input summary ==="), std::string::npos);
  }
}

TEST(RunTextsTest, RecordBlockWithDataAndDiffusion) {
  EXPECT_EQ(record_block(tunnelling_run(true)),
            "Pathway: path\n"
            "Data entry: \n"
            "\tReact 1:        :-100.0\n"
            "\tReact 2:        :-50.0\n"
            "\tTransition rate :-149.98\n"
            "\tProd 1          :-150.01\n"
            "\tProd 2          :0\n"
            "\tDegeneracy      :2.0\n"
            "\tDiffusion considered: \n"
            "\t\tSolvent:        Water\n"
            "\t\tRadius React-1: 3.5\n"
            "\t\tRadius React-2: 3.5\n"
            "\t\tRadius Reaction distance: 7.0\n"
            "\n\n"
            "Gibbs Free Energy of reaction (kcal/mol):\t\t-8.17\n\n"
            "Gibbs Free Energy of activation with cage effects  (kcal/mol):\t8.11\n\n"
            "Rate Constant with cage effects :    7.50e+07\n\n"
            "ALPH1:\t17.23\n"
            "ALPH2:\t28.72\n"
            "u:\t\t5.79\n"
            "Imag. Freq. (cm-1): \t-1200.5\n\n"
            "Reaction enthalpies (dH)\n"
            "\tdH reaction (kcal/mol):  \t-12.55\n"
            "\tdH activation (kcal/mol):\t6.28\n\n"
            "Reaction ZPE (dZPE)  \n"
            "\tdZPE reaction (kcal/mol):  \t-6.28\n"
            "\tdZPE activation (kcal/mol):\t9.41\n\n"
            "Temperature (K):  298.15\n\n" +
                DETAILS_SEPARATOR + "\n");
}

TEST(RunTextsTest, RecordBlockRowsFollowTheRecordsChoices) {
  const std::string tail =
      "Gibbs Free Energy of reaction (kcal/mol):\t\t-8.17\n\n"
      "Gibbs Free Energy of activation  (kcal/mol):\t-629.4\n\n"
      "Rate Constant :    nan\n\n"
      "ALPH1:\tnan\nALPH2:\tnan\nu:\t\tnan\n";
  // Without the data rows the pathway line is followed directly by the Gibbs
  // free energy of reaction, diffusion or not.
  for (bool diffusion : {false, true})
    EXPECT_EQ(record_block(negative_run(false, diffusion)).rfind("Pathway: neg\n" + tail, 0), 0u) << diffusion;
  // With them and without diffusion: the data entry, the five species' free
  // energies and the degeneracy, then the two empty lines.
  const std::string with_data = record_block(negative_run(true, false));
  EXPECT_EQ(with_data.rfind("Pathway: neg\nData entry: \n\tReact 1:        :-100.0\n\tReact 2:        :-50.0\n"
                            "\tTransition rate :-151.0\n\tProd 1          :-150.01\n\tProd 2          :0\n"
                            "\tDegeneracy      :1.0\n\n\n" +
                                tail,
                            0),
            0u)
      << with_data;
}

}  // namespace
}  // namespace korvan
