#include "core/engine/pathway_run.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/species_fixture.h"

namespace korvan {
namespace {

using testing_support::species;

const auto R1 = species({-100.0, -99.95, -99.94, 298.15});
const auto TS = species({-99.98, -99.935, -99.93, 298.15, -1200.5});
const auto P1 = species({-100.01, -99.96, -99.95, 298.15});

RunRequest one_step() {
  RunRequest request;
  request.species = {R1, nullptr, TS, P1, nullptr};
  return request;
}

// R1 + R2 -> TS2 -> P12: a bimolecular step, 0.01 Hartree above the
// reactants' E + ZPE.
const auto R2 = species({-0.5, -0.49, -0.48, 298.15});
const auto TS2 = species({-100.48, -100.43, -100.42, 298.15, -1200.5});
const auto P12 = species({-100.51, -100.46, -100.45, 298.15});

RunRequest two_reactant_step() {
  RunRequest request;
  request.species = {R1, R2, TS2, P12, nullptr};
  return request;
}

TEST(PathwayRunTest, BuildsAndRunsTheRecord) {
  RunRequest request = one_step();
  request.title = "  My step ";
  request.degeneracy = " 2 ";
  request.diffusion_boxes = {"Water", "x", "", "", ""};  // not read: diffusion off
  const RunOutcome outcome = perform_run(request);
  ASSERT_TRUE(outcome.record) << outcome.failure->text;
  EXPECT_FALSE(outcome.failure);
  EXPECT_FALSE(outcome.warning);
  const Ejecucion& ej = *outcome.record;
  EXPECT_EQ(ej.pathway, "  My step ");
  EXPECT_EQ(ej.degeneracy, 2.0);
  EXPECT_EQ(ej.solvent, "Water");  // passed as typed even with diffusion off
  EXPECT_EQ(ej.radius_1, 0.0);
  EXPECT_EQ(ej.radius_2, 0.0);
  EXPECT_EQ(ej.reaction_distance, 0.0);
  EXPECT_TRUE(std::isnan(ej.visc_custom));
  EXPECT_FALSE(std::isnan(ej.rateCte));
  EXPECT_EQ(ej.React_1, R1);  // shared, not copied
}

TEST(PathwayRunTest, ChecksRunInTheCommandsOrder) {
  RunRequest nothing;
  nothing.diffusion = true;
  nothing.degeneracy = "x";
  EXPECT_EQ(perform_run(nothing).failure, (CheckFailure{"Missing data", "Please load: Transition state"}));

  RunRequest bad_diffusion = two_reactant_step();
  bad_diffusion.diffusion = true;
  bad_diffusion.degeneracy = "x";
  bad_diffusion.diffusion_boxes = {"Water", "3.5", "-1", "7", ""};
  const RunOutcome diffusion_outcome = perform_run(bad_diffusion);
  ASSERT_TRUE(diffusion_outcome.failure);
  EXPECT_EQ(diffusion_outcome.failure->title, "Missing/invalid diffusion data");
  EXPECT_EQ(diffusion_outcome.invalid_boxes, std::vector<DiffusionBox>{DiffusionBox::Radius2});
  EXPECT_FALSE(diffusion_outcome.record);

  RunRequest bad_degeneracy = one_step();
  bad_degeneracy.degeneracy = "x";
  const RunOutcome degeneracy_outcome = perform_run(bad_degeneracy);
  EXPECT_EQ(degeneracy_outcome.failure, invalid_degeneracy());
  EXPECT_FALSE(degeneracy_outcome.record);
}

TEST(PathwayRunTest, DiffusionValuesReachTheRecord) {
  RunRequest request = two_reactant_step();
  request.diffusion = true;
  request.diffusion_boxes = {" other", "3.5", "2.5", "7", "0.001"};
  const RunOutcome outcome = perform_run(request);
  ASSERT_TRUE(outcome.record);
  EXPECT_EQ(outcome.record->radius_1, 3.5);
  EXPECT_EQ(outcome.record->radius_2, 2.5);
  EXPECT_EQ(outcome.record->reaction_distance, 7.0);
  EXPECT_EQ(outcome.record->visc_custom, 0.001);
  EXPECT_EQ(outcome.record->visc(), 0.001);
}

// A unimolecular rate constant (s^-1) has no encounter for diffusion to
// limit: asked on a step of one reactant, diffusion is ignored with a note and
// its boxes are not read; the rate constant is the one without diffusion.
TEST(PathwayRunTest, DiffusionOnAOneReactantStepIsIgnoredWithANote) {
  RunRequest request = one_step();
  const RunOutcome without = perform_run(request);
  ASSERT_TRUE(without.record);
  request.diffusion = true;
  request.diffusion_boxes = {"Water", "3.5", "", "7", ""};  // no radius for a second reactant
  const RunOutcome with = perform_run(request);
  ASSERT_TRUE(with.record) << with.failure->text;
  EXPECT_TRUE(with.invalid_boxes.empty());
  EXPECT_FALSE(with.record->diffusion);
  EXPECT_TRUE(std::isnan(with.record->kDiff));
  EXPECT_EQ(with.record->rateCte, without.record->rateCte);
  EXPECT_EQ(with.record->reactant_count, 1);
  ASSERT_EQ(with.notes.size(), without.notes.size() + 1);
  EXPECT_EQ(with.notes.front().title, "Diffusion not applied");

  // With a second reactant the same boxes are read and must be complete.
  request.species[1] = R2;
  request.species[2] = TS2;
  request.species[3] = P12;
  const RunOutcome bimolecular = perform_run(request);
  ASSERT_TRUE(bimolecular.failure);
  EXPECT_EQ(bimolecular.failure->title, "Missing/invalid diffusion data");
  EXPECT_EQ(bimolecular.invalid_boxes, std::vector<DiffusionBox>{DiffusionBox::Radius2});
}

TEST(PathwayRunTest, RunFailureIsARunErrorAndDropsTheRecord) {
  RunRequest request = one_step();
  request.species[3] = species({-100.01, -99.90, -99.95, 298.15});  // reaction ZPE above the barrier
  const RunOutcome outcome = perform_run(request);
  EXPECT_EQ(outcome.failure, (CheckFailure{"Run error", "Energy barrier or imaginary frequency exceeded. Check it!"}));
  EXPECT_FALSE(outcome.record);
}

TEST(PathwayRunTest, NegativeBarrierWarnsAndKeepsTheRecord) {
  RunRequest request = one_step();
  request.species[2] = species({-100.5, -99.935, -99.93, 298.15, -1200.5});
  const RunOutcome outcome = perform_run(request);
  ASSERT_TRUE(outcome.record);
  EXPECT_FALSE(outcome.failure);
  EXPECT_EQ(outcome.warning,
            (CheckFailure{"Negative free-energy barrier",
                          "ΔG‡ is negative for this pathway.\nConventional TST can't be used for this mechanism."}));
  EXPECT_TRUE(std::isnan(outcome.record->rateCte));
}

}  // namespace
}  // namespace korvan
