// The balance of a pathway's atoms and charge, and the other notes and checks
// that keep a run from giving a plainly wrong result.

#include "core/engine/pathway_balance.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/engine/pathway_run.h"
#include "support/species_fixture.h"

namespace korvan {
namespace {

using testing_support::Thermo;

// A species of the given atoms (atomic numbers; the places do not matter for
// the balance) and charge; no geometry for an empty list.
std::shared_ptr<const Estructura> molecule(std::vector<int> atoms, long long charge, const Thermo& thermo = {}) {
  auto job = std::const_pointer_cast<Estructura>(testing_support::species(thermo));
  if (!atoms.empty()) {
    job->geometry.emplace();
    double x = 0;
    for (int atomic_number : atoms) job->geometry->atoms.push_back({atomic_number, {x += 1.1, 0.3 * x, 0}});
  }
  job->chargeMultiplicity.take(CM(TextOrInt(std::to_string(charge)), TextOrInt(std::string("1"))));
  return job;
}

const std::vector<int> CL = {17}, METHANE = {6, 1, 1, 1, 1}, CHLORINE_ABSTRACTION = {17, 1, 6, 1, 1, 1}, HCL = {1, 17},
                       METHYL = {6, 1, 1, 1};

TEST(PathwayBalance, ABalancedPathwayPassesWithoutNotes) {
  const LoadedMap pathway = {molecule(CL, 0), molecule(METHANE, 0), molecule(CHLORINE_ABSTRACTION, 0), molecule(HCL, 0),
                             molecule(METHYL, 0)};
  EXPECT_EQ(transition_state_balance_failure(pathway), std::nullopt);
  EXPECT_TRUE(balance_notes(pathway).empty());
}

TEST(PathwayBalance, ATransitionStateOfOtherAtomsOrChargeIsARunError) {
  const LoadedMap extra_hydrogen = {molecule(CL, 0), molecule(METHANE, 0), molecule({17, 1, 6, 1, 1, 1, 1}, 0),
                                    molecule(HCL, 0), molecule(METHYL, 0)};
  EXPECT_EQ(transition_state_balance_failure(extra_hydrogen),
            (CheckFailure{"Run error",
                          "Transition state holds CH5Cl (charge 0), reactants CH4Cl (charge 0): a transition state "
                          "holds the reactants' atoms and charge"}));
  const LoadedMap anion = {molecule(CL, 0), molecule(METHANE, 0), molecule(CHLORINE_ABSTRACTION, -1), molecule(HCL, 0),
                           molecule(METHYL, 0)};
  EXPECT_EQ(transition_state_balance_failure(anion)->text,
            "Transition state holds CH4Cl (charge -1), reactants CH4Cl (charge 0): a transition state holds the "
            "reactants' atoms and charge");
}

TEST(PathwayBalance, ProductsOfOtherAtomsOrChargeGiveANote) {
  const LoadedMap product_left_out = {molecule(CL, 0), molecule(METHANE, 0), molecule(CHLORINE_ABSTRACTION, 0),
                                      molecule(HCL, 0), nullptr};
  const std::vector<CheckFailure> notes = balance_notes(product_left_out);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0], (CheckFailure{"Products hold ClH, reactants CH4Cl", "the reaction free energy is not balanced"}));
  const LoadedMap cation = {molecule(CL, 0), molecule(METHANE, 0), molecule(CHLORINE_ABSTRACTION, 0), molecule(HCL, 1),
                            molecule(METHYL, 0)};
  EXPECT_EQ(balance_notes(cation)[0].title, "Products hold CH4Cl (charge 1), reactants CH4Cl (charge 0)");
}

TEST(PathwayBalance, ASpeciesWithoutAGeometryIsNotCheckedAndTheNoteSaysSo) {
  const LoadedMap one_without = {molecule(CL, 0), molecule(METHANE, 0), molecule({17, 6, 1, 1, 1, 1, 1, 1, 1}, 0),
                                 molecule(HCL, 0), molecule({}, 0)};
  EXPECT_EQ(
      transition_state_balance_failure({molecule(CL, 0), molecule({}, 0), molecule(METHANE, 0), nullptr, nullptr}),
      std::nullopt);
  const std::vector<CheckFailure> notes = balance_notes(one_without);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0], (CheckFailure{"Balance not checked",
                                    "Product-2: no geometry, so the atoms of the pathway are not compared"}));
  // Files that print no geometry at all (older fixtures, hand-made inputs): silent.
  EXPECT_TRUE(balance_notes({molecule({}, 0), nullptr, molecule({}, 0), molecule({}, 0), nullptr}).empty());
}

// Free energies in Hartree: a barrier of 0.01 Eh (6.3 kcal/mol) or of -0.01.
Thermo reactant() { return {-100.0, -99.9, -99.95, 298.15}; }
Thermo transition_state(double above) { return {-100.0 + above, -99.9 + above, -99.95 + above, 298.15, -1500.0}; }

RunRequest request_of(const LoadedMap& species) {
  RunRequest request;
  request.species = species;
  return request;
}

TEST(PathwayChecks, AnUnbalancedTransitionStateStopsTheRunAndTheScan) {
  const RunRequest request =
      request_of({molecule(METHANE, 0, reactant()), nullptr, molecule(CHLORINE_ABSTRACTION, 0, transition_state(0.01)),
                  molecule(METHANE, 0, reactant()), nullptr});
  const RunOutcome outcome = perform_run(request);
  ASSERT_TRUE(outcome.failure.has_value());
  EXPECT_EQ(outcome.failure->title, "Run error");
  EXPECT_FALSE(outcome.record.has_value());
  EXPECT_FALSE(prepare_run(request).record.has_value());
}

TEST(PathwayChecks, CageEffectsInTheGasPhaseGiveANoteAndTheSameNumbers) {
  RunRequest request =
      request_of({molecule(METHANE, 0, reactant()), molecule(CL, 0, {-460.0, -460.0, -460.0, 298.15}),
                  molecule(CHLORINE_ABSTRACTION, 0, transition_state(-460.0 + 0.02)), molecule(HCL, 0, reactant()),
                  molecule(METHYL, 0, {-460.0, -460.0, -460.0, 298.15})});
  request.cage_efects = true;
  request.diffusion_boxes.solvent = "Water";
  const RunOutcome in_water = perform_run(request);
  ASSERT_TRUE(in_water.record.has_value());
  EXPECT_TRUE(in_water.notes.empty());
  request.diffusion_boxes.solvent = "Gas phase (Air)";
  const RunOutcome in_gas = perform_run(request);
  ASSERT_TRUE(in_gas.record.has_value());
  ASSERT_EQ(in_gas.notes.size(), 1u);
  EXPECT_EQ(in_gas.notes[0],
            (CheckFailure{"Cage effects in the gas phase",
                          "the cage correction is a solution-phase correction; it is applied as asked"}));
  EXPECT_EQ(in_gas.record->Gact, in_water.record->Gact);
  EXPECT_EQ(in_gas.record->rateCte, in_water.record->rateCte);
}

TEST(PathwayChecks, DiffusionWithoutABarrierGivesTheDiffusionLimit) {
  // Two reactants: the encounter that diffusion limits.
  RunRequest request = request_of({molecule({}, 0, reactant()), molecule({}, 0, {-0.001, -0.001, -0.001, 298.15}),
                                   molecule({}, 0, transition_state(-0.01)), molecule({}, 0, reactant()), nullptr});
  request.diffusion = true;
  request.diffusion_boxes = {"Water", "3.5", "3.5", "7", ""};
  const RunOutcome outcome = perform_run(request);
  ASSERT_TRUE(outcome.record.has_value()) << outcome.failure->title << ": " << outcome.failure->text;
  ASSERT_TRUE(outcome.warning.has_value());
  EXPECT_EQ(outcome.warning->title, "Negative free-energy barrier");
  // 4000 pi (kT/(6 pi eta rA) + kT/(6 pi eta rB)) R N_A with eta = 0.000891
  // Pa s, rA = rB = 3.5 A, R = 7 A, T = 298.15 K (python3).
  EXPECT_NEAR(outcome.record->rateCte, 7419250369.180362, 7419250369.180362 * 1e-12);
  EXPECT_EQ(outcome.record->kDiff, outcome.record->rateCte);
  // Without diffusion no rate constant, as before.
  request.diffusion = false;
  EXPECT_TRUE(std::isnan(perform_run(request).record->rateCte));
}

TEST(PathwayChecks, KappaAboveOneHundredGivesTheDeepTunnellingNote) {
  Ejecucion record("deep", std::make_shared<const Estructura>(), nullptr, std::make_shared<const Estructura>());
  record.Kappa = 100.0;
  EXPECT_EQ(deep_tunnelling_note(record), std::nullopt);
  record.Kappa = 2512.5;
  EXPECT_EQ(deep_tunnelling_note(record),
            (CheckFailure{"Deep tunnelling",
                          "κ = 2512.5 is above 100: a one-dimensional Eckart barrier is unreliable for tunnelling this "
                          "deep"}));
  record.Kappa = NaN;
  EXPECT_EQ(deep_tunnelling_note(record), std::nullopt);
}

}  // namespace
}  // namespace korvan
