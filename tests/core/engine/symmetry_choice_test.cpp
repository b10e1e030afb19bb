// Which rotational symmetry number a run gives each species, and what that
// does to its rate constant.

#include "core/engine/symmetry_choice.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/engine/pathway_run.h"
#include "core/report/run_texts.h"
#include "support/cl_ch4_geometries.h"
#include "support/species_fixture.h"

namespace korvan {
namespace {

using testing_support::CHLORINE;
using testing_support::HYDROGEN_CHLORIDE;
using testing_support::METHANE;
using testing_support::METHYL;
using testing_support::TRANSITION_STATE;

// A species of that geometry whose file printed sigma = `printed` (none: no
// frequency job) and the given free energies (Hartree).
std::shared_ptr<const Estructura> species(const std::vector<GeometryAtom>& atoms, std::optional<int> printed,
                                          testing_support::Thermo thermo) {
  auto job = std::const_pointer_cast<Estructura>(testing_support::species(thermo));
  job->geometry = Geometry{atoms, 1};
  ThermoInput input;
  input.symmetry_number = printed;
  job->thermoInput.set_input(input, 1);
  return job;
}

RunRequest chlorine_and_methane(SymmetryChoice choice) {
  RunRequest request;
  request.species = {species(METHANE, 1, {-40.5, -40.45, -40.47, 298.15}),
                     species(CHLORINE, 1, {-460.1, -460.1, -460.1, 298.15}),
                     species(TRANSITION_STATE, 1, {-500.585, -500.542, -500.56, 298.15, -1200.0}),
                     species(HYDROGEN_CHLORIDE, 1, {-460.7, -460.69, -460.69, 298.15}),
                     species(METHYL, 1, {-39.91, -39.87, -39.89, 298.15})};
  request.symmetry = choice;
  return request;
}

TEST(SymmetryChoice, TheGeometrysSymmetryNumbersChangeKByTheirRatio) {
  const RunOutcome file = perform_run(chlorine_and_methane({}));
  const RunOutcome geometry = perform_run(chlorine_and_methane({SymmetrySource::geometry, {}}));
  ASSERT_TRUE(file.record && geometry.record) << (file.failure ? file.failure->text : "");
  // sigma(CH4) 1 -> 12 and sigma(TS) 1 -> 3: k x 12 / 3; HCl and Cl keep 1,
  // the methyl radical goes 1 -> 6 (D3h), which moves the reaction free energy
  // by R T ln 6 = 1.0614 kcal/mol (R = 0.001987 kcal/mol/K, T = 298.15 K).
  EXPECT_NEAR(geometry.record->rateCte / file.record->rateCte, 4.0, 4.0 * 1e-9);
  EXPECT_NEAR(geometry.record->Greact - file.record->Greact, 0.001987 * 298.15 * std::log(6.0 / 12.0), 1e-9);
  EXPECT_EQ(geometry.record->Kappa, file.record->Kappa);
  // Given symmetry numbers win over both.
  SymmetryChoice given{SymmetrySource::geometry, {}};
  given.overrides[role_at(RoleIndex::TransitionState).slot()] = 6;
  const RunOutcome overridden = perform_run(chlorine_and_methane(given));
  EXPECT_NEAR(overridden.record->rateCte / file.record->rateCte, 2.0, 2.0 * 1e-9);
}

TEST(SymmetryChoice, TheNoteNamesEachSpeciesWhoseFileDiffersFromItsGeometry) {
  const RunOutcome file = perform_run(chlorine_and_methane({}));
  ASSERT_FALSE(file.notes.empty());
  EXPECT_EQ(file.notes[0],
            (CheckFailure{"Symmetry numbers",
                          "React-1: the file uses σ = 1, its geometry is Td (σ = 12); --symmetry geometry changes k by "
                          "×12\n"
                          "Transition state: the file uses σ = 1, its geometry is C3v (σ = 3); --symmetry geometry "
                          "changes k by ×0.333\n"
                          "Product-2: the file uses σ = 1, its geometry is D3h (σ = 6); --symmetry geometry changes K "
                          "by ×0.167"}));
  // Using the geometry's, or files that agree with their geometry: no note.
  const RunOutcome geometry = perform_run(chlorine_and_methane({SymmetrySource::geometry, {}}));
  for (const CheckFailure& note : geometry.notes) EXPECT_NE(note.title, "Symmetry numbers");
}

TEST(SymmetryChoice, TheDetailsListEachSpeciesSigmaWhenTheRunChangesOne) {
  EXPECT_EQ(symmetry_block(*perform_run(chlorine_and_methane({})).record), "");
  EXPECT_EQ(symmetry_block(*perform_run(chlorine_and_methane({SymmetrySource::geometry, {}})).record),
            "Symmetry numbers (σ: file, geometry, used)\n"
            "\tReact-1:\t1, Td 12, 12\n"
            "\tReact-2:\t1, Kh 1, 1\n"
            "\tTransition state:\t1, C3v 3, 3\n"
            "\tProduct-1:\t1, Cinfv 1, 1\n"
            "\tProduct-2:\t1, D3h 6, 6\n\n");
}

TEST(SymmetryChoice, ASpeciesWithoutAPrintedSigmaOrGeometryKeepsItsFreeEnergy) {
  const testing_support::Thermo thermo{-40.5, -40.45, -40.47, 298.15};
  const Role& reactant = role_at(RoleIndex::React1);
  const SpeciesSymmetry no_frequencies =
      species_symmetry(*testing_support::species(thermo), {SymmetrySource::geometry, {}}, reactant);
  EXPECT_EQ(no_frequencies.used, std::nullopt);
  EXPECT_EQ(no_frequencies.ratio(), 1.0);
  const SpeciesSymmetry no_printed_sigma =
      species_symmetry(*species(METHANE, std::nullopt, thermo), {SymmetrySource::geometry, {}}, reactant);
  EXPECT_EQ(no_printed_sigma.used, 12);
  EXPECT_EQ(no_printed_sigma.ratio(), 1.0);
}

TEST(SymmetryChoice, SpinOrbitLevelsOfTheChlorineAtomChangeKByTheRatioOfItsPartitionFunctions) {
  RunRequest request = chlorine_and_methane({});
  // The chlorine atom's file counted its multiplicity, 2.
  auto chlorine = std::const_pointer_cast<Estructura>(request.species[1]);
  ThermoInput input = *chlorine->thermoInput.input();
  input.multiplicity = 2;
  chlorine->thermoInput.set_input(input, 1);
  const RunOutcome file = perform_run(request);
  for (ElectronicChoice& choice : request.electronic) choice.spin_orbit = true;
  const RunOutcome spin_orbit = perform_run(request);
  ASSERT_TRUE(file.record && spin_orbit.record);
  // q_el(Cl, 298.15 K) = 4 exp(Ebar hc/kT) + 2 exp(-(882.352 cm-1 - Ebar) hc/kT),
  // Ebar = 2 * 882.352 / 6 cm-1: 16.654186125782644 (python3); G_Cl gains
  // -RT ln(q_el / 2), so k goes as 2 / q_el. The molecules are not in the table.
  EXPECT_NEAR(spin_orbit.record->rateCte / file.record->rateCte, 2.0 / 16.654186125782644, 1e-9);
  // Levels given for reactant 2 win over the table: one level of degeneracy 2 is the file's.
  request.electronic[1].levels = std::vector<ElectronicLevel>{{2, 0}};
  EXPECT_NEAR(perform_run(request).record->rateCte / file.record->rateCte, 1.0, 1e-12);
}

TEST(SymmetryChoice, ReadsSymmetryNumbersAndSourcesAsTyped) {
  EXPECT_EQ(read_symmetry_number("3"), 3);
  EXPECT_EQ(read_symmetry_number(" 12 "), 12);
  EXPECT_EQ(read_symmetry_number("1000"), 1000);
  for (const char* refused : {"0", "-1", "1.5", "1001", "", "three", "0x3", "1e1"})
    EXPECT_EQ(read_symmetry_number(refused), std::nullopt) << refused;
  EXPECT_EQ(symmetry_source_named("file"), SymmetrySource::file);
  EXPECT_EQ(symmetry_source_named("geometry"), SymmetrySource::geometry);
  EXPECT_EQ(symmetry_source_named("Geometry"), std::nullopt);
}

}  // namespace
}  // namespace korvan
