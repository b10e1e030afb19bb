// The run command: its checks and boxes, the panel texts (the core's, as
// printed), the list of runs and the tunnelling box.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <ostream>

#include "core/engine/pathway_run.h"
#include "core/format/number_format.h"
#include "core/report/run_texts.h"
#include "support/gui/qt_application.h"
#include "support/gui/window_driver.h"

namespace korvan::gui::testing_support {
namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

QColor base_of(const QLineEdit& box) { return box.palette().color(QPalette::Active, QPalette::Base); }

class RunCalcTest : public ::testing::Test {
 protected:
  void load_pathway(const char* transition_state = "window/ts.log") {
    ASSERT_TRUE(window.load(*korvan.React_1, fixture("window/reactant.log")));
    ASSERT_TRUE(window.load(*korvan.transition_rate, fixture(transition_state)));
    ASSERT_TRUE(window.load(*korvan.Product_1, fixture("window/product.log")));
    ASSERT_TRUE(window.dialogs->boxes.empty());
  }

  WindowUnderTest window;
  Korvan& korvan = *window.korvan;
};

TEST_F(RunCalcTest, PanelsShowTheCoresTextsAndTheRunIsStored) {
  load_pathway();
  korvan.Title->setText("R1 -> P1");
  QTest::mouseClick(korvan.run_button, Qt::LeftButton);

  EXPECT_TRUE(window.dialogs->boxes.empty());
  ASSERT_EQ(korvan.Ejecuciones.size(), 1u);
  const Ejecucion& record = korvan.Ejecuciones.back();
  EXPECT_EQ(record.title, "R1 -> P1");
  EXPECT_EQ(korvan.salida->toPlainText(), q(results_block(record)));
  EXPECT_EQ(korvan.salida2->toPlainText(), q(details_block(record)));
  EXPECT_EQ(korvan.Tunneling->text(), q(format_round2(record.CalcularTunel.Kappa)));
  EXPECT_TRUE(korvan.Tunneling->isEnabled());
  EXPECT_TRUE(korvan.Tunneling->isReadOnly());

  // The same run written out by hand: 0.025 Hartree of barrier, 15.69 kcal/mol.
  EXPECT_EQ(korvan.salida->toPlainText(),
            QString::fromUtf8("Pathway:  R1 -> P1\n"
                              "Gibbs Free Energy of \n\treaction (kcal/mol):   -6.9\n\n"
                              "Gibbs Free Energy of \n\tactivation  (kcal/mol):   15.69\n\n"
                              "Rate Constant :    1.48e+02\n\n"
                              "ALPH1:27.57\nALPH2:38.6\nu:6.03\nKappa:7.56\n"
                              "_____________________________\n"));
  EXPECT_EQ(korvan.Tunneling->text(), "7.56");
}

TEST_F(RunCalcTest, PrintDataPutsTheInputSummaryBeforeTheDetails) {
  load_pathway();
  QTest::mouseClick(korvan.print_data->button(1), Qt::LeftButton);
  korvan.run_calc();
  ASSERT_EQ(korvan.Ejecuciones.size(), 1u);
  const Ejecucion& record = korvan.Ejecuciones.back();
  const std::array<std::string, 5> labels = {"reactant.log", "", "ts.log", "product.log", ""};
  EXPECT_EQ(korvan.salida2->toPlainText(), q(input_summary(record, labels) + details_block(record)));
  EXPECT_TRUE(korvan.salida2->toPlainText().contains("  React-1 [reactant.log]  G=-100.02"));
}

TEST_F(RunCalcTest, TwoRunsAppendTwoBlocksInRunOrder) {
  load_pathway();
  korvan.Title->setText("first");
  korvan.run_calc();
  korvan.Title->setText("second");
  QTest::mouseClick(korvan.cage_efects->button(1), Qt::LeftButton);
  korvan.run_calc();
  ASSERT_EQ(korvan.Ejecuciones.size(), 2u);
  EXPECT_EQ(korvan.Ejecuciones[0].title, "first");
  EXPECT_EQ(korvan.Ejecuciones[1].title, "second");
  EXPECT_TRUE(korvan.Ejecuciones[1].cage_efects);
  EXPECT_EQ(korvan.salida->toPlainText(),
            q(results_block(korvan.Ejecuciones[0]) + results_block(korvan.Ejecuciones[1])));
  EXPECT_EQ(korvan.salida2->toPlainText(),
            q(details_block(korvan.Ejecuciones[0]) + details_block(korvan.Ejecuciones[1])));
}

struct MissingCase {
  const char* name;
  std::vector<std::pair<EntradaDato * Korvan::*, const char*>> loaded;
  const char* text;  // nullptr: the check passes
};

// Test names and failure messages show the case by its name, not its bytes.
void PrintTo(const MissingCase& c, std::ostream* out) { *out << c.name; }

class MinimumSpecies : public RunCalcTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MinimumSpecies, FirstMissingRoleIsTheOnlyOneReported) {
  const MissingCase& c = GetParam();
  for (const auto& [slot, file] : c.loaded) ASSERT_TRUE(window.load(*(korvan.*slot), fixture(file)));
  korvan.run_calc();
  if (c.text == nullptr) {
    EXPECT_TRUE(window.dialogs->boxes.empty());
    ASSERT_EQ(korvan.Ejecuciones.size(), 1u);
    EXPECT_FALSE(korvan.Ejecuciones[0].React_1->scf.found()) << "an absent species is an empty structure";
    EXPECT_FALSE(korvan.Ejecuciones[0].React_1->thermoInput.input().has_value());
    return;
  }
  ASSERT_EQ(window.dialogs->boxes.size(), 1u);
  EXPECT_EQ(window.dialogs->boxes[0].title, "Missing data");
  EXPECT_EQ(window.dialogs->boxes[0].text, c.text);
  EXPECT_TRUE(korvan.Ejecuciones.empty());
  EXPECT_EQ(korvan.salida->toPlainText(), "");
  EXPECT_EQ(korvan.Tunneling->text(), "");
  EXPECT_FALSE(korvan.Tunneling->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MinimumSpecies,
    ::testing::Values(
        MissingCase{"NothingLoaded", {}, "Please load: Transition state"},
        MissingCase{"OnlyReactantsAndProducts",
                    {{&Korvan::React_1, "window/reactant.log"}, {&Korvan::Product_1, "window/product.log"}},
                    "Please load: Transition state"},
        MissingCase{"NoReactant",
                    {{&Korvan::transition_rate, "window/ts.log"}, {&Korvan::Product_1, "window/product.log"}},
                    "Please load at least one reactant (React-1 or React-2)."},
        MissingCase{"NoProduct",
                    {{&Korvan::transition_rate, "window/ts.log"}, {&Korvan::React_1, "window/reactant.log"}},
                    "Please load at least one product (Product-1 or Product-2)."},
        MissingCase{"SecondReactantAndSecondProductSuffice",
                    {{&Korvan::transition_rate, "window/ts.log"},
                     {&Korvan::React_2, "window/reactant.log"},
                     {&Korvan::product_2, "window/product.log"}},
                    nullptr}),
    [](const ::testing::TestParamInfo<MissingCase>& info) { return std::string(info.param.name); });

TEST_F(RunCalcTest, BadDiffusionBoxesFlashTogetherAndStopTheRun) {
  load_pathway();
  // Two reactants: diffusion applies and its boxes are read.
  ASSERT_TRUE(window.load(*korvan.React_2, fixture("window/second-reactant.log")));
  QTest::mouseClick(korvan.diffusion->button(1), Qt::LeftButton);
  const QColor before = base_of(*korvan.radius_react_1);
  korvan.radius_react_2->setText("-2");
  korvan.run_calc();

  ASSERT_EQ(window.dialogs->boxes.size(), 1u);
  EXPECT_EQ(window.dialogs->boxes[0].title, "Missing/invalid diffusion data");
  EXPECT_EQ(window.dialogs->boxes[0].text,
            QString::fromUtf8("Please provide valid values for:\n- Solvent\n- Radius — Reactant-1 (Å) (empty)\n"
                              "- Radius — Reactant-2 (Å) (must be > 0)\n- Reaction distance (Å) (empty)"));
  for (QLineEdit* box : {korvan.radius_react_1, korvan.radius_react_2, korvan.reaction_distance})
    EXPECT_EQ(base_of(*box), QColor("#ffecec"));
  EXPECT_EQ(base_of(*korvan.entry_visc), before) << "the viscosity is not read for an empty solvent";
  EXPECT_EQ(korvan.radius_react_2->text(), "-2");
  EXPECT_TRUE(korvan.Ejecuciones.empty());
  EXPECT_EQ(korvan.salida->toPlainText(), "");

  EXPECT_TRUE(QTest::qWaitFor([&] { return base_of(*korvan.reaction_distance) == before; }, 5000));
  EXPECT_EQ(base_of(*korvan.radius_react_1), before);
}

// A step of one reactant: the diffusion boxes stay disabled, a run says that
// diffusion is not applied and gives the unimolecular rate constant; a second
// reactant enables them.
TEST_F(RunCalcTest, DiffusionOnAOneReactantStepIsIgnoredWithANote) {
  load_pathway();
  korvan.run_calc();
  ASSERT_EQ(korvan.Ejecuciones.size(), 1u);
  const double unimolecular = korvan.Ejecuciones[0].rateCte;
  window.dialogs->boxes.clear();

  QTest::mouseClick(korvan.diffusion->button(1), Qt::LeftButton);
  for (QWidget* box : {static_cast<QWidget*>(korvan.solvent), static_cast<QWidget*>(korvan.radius_react_1),
                       static_cast<QWidget*>(korvan.radius_react_2), static_cast<QWidget*>(korvan.reaction_distance)})
    EXPECT_FALSE(box->isEnabled()) << "no encounter to limit";
  korvan.run_calc();
  ASSERT_EQ(korvan.Ejecuciones.size(), 2u);
  EXPECT_FALSE(korvan.Ejecuciones[1].diffusion);
  EXPECT_EQ(korvan.Ejecuciones[1].rateCte, unimolecular);
  ASSERT_FALSE(window.dialogs->boxes.empty());
  EXPECT_EQ(window.dialogs->boxes[0].kind, "information");
  EXPECT_EQ(window.dialogs->boxes[0].title, "Diffusion not applied");

  ASSERT_TRUE(window.load(*korvan.React_2, fixture("window/second-reactant.log")));
  ASSERT_NE(korvan.React_2->get_Estructura_Seleccionada(), nullptr);
  EXPECT_TRUE(korvan.radius_react_2->isEnabled()) << "two reactants: the boxes are asked for";
  QTest::mouseClick(korvan.React_2->botonclearfile, Qt::LeftButton);
  EXPECT_FALSE(korvan.radius_react_2->isEnabled());
}

TEST_F(RunCalcTest, FlashingABoxTwiceStillRestoresItsColour) {
  QLineEdit& box = *korvan.Reaction_path_degeneracy;
  const QColor before = base_of(box);
  korvan._flash_invalid(box, 300);
  QTest::qWait(100);
  korvan._flash_invalid(box, 300);
  EXPECT_EQ(base_of(box), QColor("#ffecec"));
  QTest::qWait(250);
  EXPECT_EQ(base_of(box), QColor("#ffecec")) << "the first flash's timer leaves the second alone";
  EXPECT_TRUE(QTest::qWaitFor([&] { return base_of(box) == before; }, 3000));
}

TEST_F(RunCalcTest, DegeneracyThatIsNotANumberStopsWithItsBox) {
  load_pathway();
  for (const char* text : {"two", " ", "", "1,5"}) {
    window.dialogs->boxes.clear();
    korvan.Reaction_path_degeneracy->setText(text);
    korvan.run_calc();
    ASSERT_EQ(window.dialogs->boxes.size(), 1u) << text;
    EXPECT_EQ(window.dialogs->boxes[0].title, "Invalid degeneracy");
    EXPECT_EQ(window.dialogs->boxes[0].text, "Reaction path degeneracy must be a number.");
  }
  EXPECT_TRUE(korvan.Ejecuciones.empty());
  EXPECT_EQ(korvan.salida->toPlainText(), "");
  EXPECT_EQ(korvan.salida2->toPlainText(), "");
  EXPECT_EQ(korvan.Tunneling->text(), "");
}

TEST_F(RunCalcTest, ADegeneracyOfZeroOrBelowStopsWithItsBox) {
  load_pathway();
  for (const char* text : {"0", "-2"}) {
    window.dialogs->boxes.clear();
    korvan.Reaction_path_degeneracy->setText(text);
    korvan.run_calc();
    ASSERT_EQ(window.dialogs->boxes.size(), 1u) << text;
    EXPECT_EQ(window.dialogs->boxes[0].title, "Invalid degeneracy");
    EXPECT_EQ(window.dialogs->boxes[0].text, "Reaction path degeneracy must be greater than 0.");
  }
  EXPECT_TRUE(korvan.Ejecuciones.empty());
}

TEST_F(RunCalcTest, NonPositiveBarrierWarnsAndIsStillStored) {
  load_pathway("window/low-ts.log");
  korvan.run_calc();
  ASSERT_EQ(window.dialogs->boxes.size(), 1u);
  EXPECT_EQ(window.dialogs->boxes[0].kind, "warning");
  EXPECT_EQ(window.dialogs->boxes[0].title, "Negative free-energy barrier");
  EXPECT_EQ(window.dialogs->boxes[0].text,
            QString::fromUtf8("ΔG‡ is negative for this pathway.\nConventional TST can't be used for this mechanism."));
  ASSERT_EQ(korvan.Ejecuciones.size(), 1u);
  EXPECT_TRUE(korvan.salida->toPlainText().contains("ALPH1:nan\nALPH2:nan\nu:nan\nKappa:1.0\n"));
  EXPECT_EQ(korvan.Tunneling->text(), "1.0");
}

TEST_F(RunCalcTest, SpeciesAtDifferentTemperaturesGiveAnInformationBoxAfterTheResults) {
  ASSERT_TRUE(window.load(*korvan.React_1, fixture("window/second-reactant.log")));  // 310 K
  ASSERT_TRUE(window.load(*korvan.transition_rate, fixture("window/ts.log")));
  ASSERT_TRUE(window.load(*korvan.Product_1, fixture("window/product.log")));
  // The box comes once the panels hold the run (which has no barrier here).
  bool results_shown = false;
  window.dialogs->on_box = [&] { results_shown = korvan.salida->toPlainText().contains("Rate Constant"); };
  korvan.run_calc();
  window.dialogs->on_box = nullptr;
  ASSERT_EQ(window.dialogs->boxes.size(), 2u);
  EXPECT_EQ(window.dialogs->boxes[0].title, "Negative free-energy barrier");
  EXPECT_TRUE(results_shown);
  EXPECT_EQ(window.dialogs->boxes[1].kind, "information");
  EXPECT_EQ(window.dialogs->boxes[1].title, "Temperature mismatch");
  EXPECT_EQ(window.dialogs->boxes[1].text,
            QString::fromUtf8("The species were computed at different temperatures:\n"
                              "React-1 310 K, Transition state 298.15 K, Product-1 298.15 K.\n\n"
                              "This run uses Product-1's temperature, 298.15 K. Tools ▸ Temperature range… "
                              "evaluates every species at each temperature."));
  ASSERT_EQ(korvan.Ejecuciones.size(), 1u);
  EXPECT_EQ(korvan.Ejecuciones[0].temp, 298.15);
}

TEST_F(RunCalcTest, SpeciesFromTwoProgramsGiveAnInformationBoxAndTheSameNumbers) {
  // The ORCA pathway of tests/cli/orca_pathway_test.cpp, its chloride read
  // from a Gaussian output with the same energies.
  ASSERT_TRUE(window.load(*korvan.React_1, fixture("orca/sn2/fluoride.out")));
  ASSERT_TRUE(window.load(*korvan.React_2, fixture("orca/sn2/chloromethane.out")));
  ASSERT_TRUE(window.load(*korvan.transition_rate, fixture("orca/orca4_ts.out")));
  ASSERT_TRUE(window.load(*korvan.Product_1, fixture("orca/sn2/fluoromethane.out")));
  ASSERT_TRUE(window.load(*korvan.product_2, fixture("orca/sn2/chloride_gaussian.log")));
  ASSERT_TRUE(window.dialogs->boxes.empty());
  korvan.Title->setText("F- + CH3Cl (ORCA)");
  korvan.run_calc();

  ASSERT_EQ(window.dialogs->boxes.size(), 1u);
  EXPECT_EQ(window.dialogs->boxes[0].kind, "information");
  EXPECT_EQ(window.dialogs->boxes[0].title, "Mixed programs");
  EXPECT_TRUE(
      window.dialogs->boxes[0].text.startsWith("The species come from different programs (React-1: ORCA 5.0.4,"))
      << window.dialogs->boxes[0].text.toStdString();
  ASSERT_EQ(korvan.Ejecuciones.size(), 1u);
  EXPECT_TRUE(korvan.salida->toPlainText().startsWith(
      "Pathway:  F- + CH3Cl (ORCA)\nGibbs Free Energy of \n\treaction (kcal/mol):   -17.26\n\n"
      "Gibbs Free Energy of \n\tactivation  (kcal/mol):   13.58\n\nRate Constant :    8.95e+02\n"))
      << korvan.salida->toPlainText().toStdString();
}

TEST_F(RunCalcTest, KorvansThermochemistryRunsAnAtomAsTheCommandLineDoes) {
  // Cl + CH4 -> HCl + CH3 of tests/data/cl_ch4 with the chlorine atom's
  // single point: the numbers of `korvan-cli run --thermo korvan --spin-orbit
  // --symmetry geometry` (make_fixtures.py --expected: dG = -4.48, dG# = 6.73).
  const char* chlorine = "atoms/chlorine_single_point.log";
  ASSERT_TRUE(window.load(*korvan.React_1, fixture(chlorine)));
  EXPECT_EQ(korvan.React_1->get_Estructura_Seleccionada(), nullptr);
  ASSERT_EQ(window.dialogs->boxes.size(), 1u);
  EXPECT_EQ(window.dialogs->boxes[0].title, "Thermo missing");
  window.dialogs->boxes.clear();

  korvan.thermo_source->setCurrentIndex(1);
  EXPECT_TRUE(korvan.Temperatura->isEnabled());
  korvan.symmetry_source->setCurrentIndex(1);
  korvan.spin_orbit->setChecked(true);
  ASSERT_TRUE(window.load(*korvan.React_1, fixture(chlorine)));
  ASSERT_TRUE(window.load(*korvan.React_2, fixture("cl_ch4/methane.log")));
  ASSERT_TRUE(window.load(*korvan.transition_rate, fixture("cl_ch4/ts.log")));
  ASSERT_TRUE(window.load(*korvan.Product_1, fixture("cl_ch4/hydrogen_chloride.log")));
  ASSERT_TRUE(window.load(*korvan.product_2, fixture("cl_ch4/methyl.log")));
  ASSERT_TRUE(window.dialogs->boxes.empty());
  EXPECT_EQ(korvan.Temperatura->text(), "298.15");
  korvan.run_calc();
  ASSERT_EQ(korvan.Ejecuciones.size(), 1u)
      << (window.dialogs->boxes.empty() ? std::string() : window.dialogs->boxes[0].text.toStdString());
  EXPECT_TRUE(window.dialogs->boxes.empty());
  const Ejecucion& record = korvan.Ejecuciones.back();
  EXPECT_TRUE(record.own_thermochemistry);
  EXPECT_NEAR(record.Gact, 6.73070265246946, 2e-4);
  EXPECT_NEAR(record.Greact, -4.48395113379153, 2e-4);

  // The same request through the core's one run path, as the CLI sends it.
  RunRequest request;
  request.species = korvan._get_loaded_map();
  request.thermo = ThermoSource::korvan;
  request.symmetry.source = SymmetrySource::geometry;
  for (ElectronicChoice& choice : request.electronic) choice.spin_orbit = true;
  const RunOutcome cli = perform_run(request);
  ASSERT_TRUE(cli.record);
  EXPECT_EQ(record.Gact, cli.record->Gact);
  EXPECT_EQ(record.rateCte, cli.record->rateCte);
  EXPECT_EQ(record.Kappa, cli.record->Kappa);

  // Another temperature typed in the box; the file's σ then gives the
  // symmetry note as an information box.
  korvan.Temperatura->setText("350");
  korvan.symmetry_source->setCurrentIndex(0);
  korvan.run_calc();
  ASSERT_EQ(korvan.Ejecuciones.size(), 2u);
  EXPECT_EQ(korvan.Ejecuciones.back().temp, 350.0);
  ASSERT_EQ(window.dialogs->boxes.size(), 1u);
  EXPECT_EQ(window.dialogs->boxes[0].kind, "information");
  EXPECT_EQ(window.dialogs->boxes[0].title, "Symmetry numbers");
  window.dialogs->boxes.clear();

  // A temperature typed for Korvan's own thermochemistry stays when a species is loaded.
  korvan.Temperatura->selectAll();
  QTest::keyClicks(korvan.Temperatura, "310");
  ASSERT_TRUE(window.load(*korvan.product_2, fixture("cl_ch4/methyl.log")));
  EXPECT_EQ(korvan.Temperatura->text(), "310");
  EXPECT_TRUE(window.dialogs->boxes.empty());

  // Back to the printed sums: the atom has none, and the run says so.
  korvan.thermo_source->setCurrentIndex(0);
  EXPECT_FALSE(korvan.Temperatura->isEnabled());
  korvan.run_calc();
  EXPECT_EQ(korvan.Ejecuciones.size(), 2u);
  ASSERT_EQ(window.dialogs->boxes.size(), 1u);
  EXPECT_EQ(window.dialogs->boxes[0].title, "Thermo missing");
}

}  // namespace
}  // namespace korvan::gui::testing_support
