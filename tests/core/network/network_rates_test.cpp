// A step's run options reach the run: the symmetry numbers of the geometry
// and the spin-orbit levels of an atom change a step's k exactly as they
// change the run's, on species built in memory (Cl + CH4 -> Cl..H..CH3 ->
// HCl + CH3).

#include "core/network/network_rates.h"

#include <gtest/gtest.h>

#include <map>

#include "core/engine/pathway_run.h"
#include "core/network/network_species_files.h"
#include "support/cl_ch4_geometries.h"
#include "support/species_fixture.h"

namespace korvan {
namespace {

using testing_support::CHLORINE;
using testing_support::HYDROGEN_CHLORIDE;
using testing_support::METHANE;
using testing_support::METHYL;
using testing_support::TRANSITION_STATE;

// A species of that geometry whose file printed sigma = 1 and multiplicity
// `multiplicity`, with the given free energies (Hartree).
std::shared_ptr<const Estructura> species(const std::vector<GeometryAtom>& atoms, int multiplicity,
                                          testing_support::Thermo thermo) {
  auto job = std::const_pointer_cast<Estructura>(testing_support::species(thermo));
  job->geometry = Geometry{atoms, 1};
  ThermoInput input;
  input.symmetry_number = 1;
  input.multiplicity = multiplicity;
  job->thermoInput.set_input(input, 1);
  return job;
}

const std::map<std::string, std::shared_ptr<const Estructura>>& files() {
  static const std::map<std::string, std::shared_ptr<const Estructura>> by_name = {
      {"ch4.log", species(METHANE, 1, {-40.5, -40.45, -40.47, 298.15})},
      {"cl.log", species(CHLORINE, 2, {-460.1, -460.1, -460.1, 298.15})},
      {"ts.log", species(TRANSITION_STATE, 2, {-500.585, -500.542, -500.56, 298.15, -1200.0})},
      {"hcl.log", species(HYDROGEN_CHLORIDE, 1, {-460.7, -460.69, -460.69, 298.15})},
      {"ch3.log", species(METHYL, 2, {-39.91, -39.87, -39.89, 298.15})}};
  return by_name;
}

NetworkSpeciesLoad load(const Role*, const NetworkFile& file) { return {files().at(file.path), std::nullopt, 1}; }

double step_k(const std::string& options, const std::string& methane = "", const std::string& chlorine = "") {
  const NetworkDefinition network =
      parse_network("species CH4 ch4.log c0=1 " + methane + "\nspecies Cl cl.log c0=1 " + chlorine +
                        "\nspecies HCl hcl.log\nspecies CH3 ch3.log\nts T ts.log\n"
                        "step CH4 + Cl -> T -> HCl + CH3 " +
                        options + "\n",
                    "net.txt");
  std::vector<std::string> notes;
  return network_rates(network, 298.15, load, notes).front().k_forward;
}

double run_k(const SymmetryChoice& symmetry, bool spin_orbit) {
  RunRequest request;
  request.species = {files().at("ch4.log"), files().at("cl.log"), files().at("ts.log"), files().at("hcl.log"),
                     files().at("ch3.log")};
  request.symmetry = symmetry;
  for (ElectronicChoice& choice : request.electronic) choice.spin_orbit = spin_orbit;
  const RunOutcome outcome = perform_run(request);
  EXPECT_TRUE(outcome.record) << (outcome.failure ? outcome.failure->text : "");
  return outcome.record ? outcome.record->rateCte : 0.0;
}

TEST(NetworkRates, SymmetryAndSpinOrbitWordsGiveTheRunsRateConstant) {
  const double plain = step_k("");
  EXPECT_EQ(plain, run_k({}, false));
  // sigma(CH4) 1 -> 12 and sigma(TS) 1 -> 3: k x 12 / 3.
  const double geometry = step_k("symmetry=geometry");
  EXPECT_NEAR(geometry / plain, 4.0, 1e-9);
  EXPECT_EQ(geometry, run_k({SymmetrySource::geometry, {}}, false));
  // q_el(Cl, 298.15 K) with its 2P levels (882.352 cm-1, NIST):
  // 16.654186125782644 (python3) against the multiplicity's 2.
  const double spin_orbit = step_k("spin_orbit=yes");
  EXPECT_NEAR(spin_orbit / plain, 2.0 / 16.654186125782644, 1e-9);
  EXPECT_EQ(spin_orbit, run_k({}, true));
  EXPECT_EQ(step_k("spin_orbit=no symmetry=file"), plain);
  // A species' own sigma and levels, as run's --react1-sigma and --react2-levels:
  // sigma(CH4) 1 -> 12 alone gives k x 12; one level of degeneracy 2 is the
  // multiplicity's and wins over the table; 2P levels from the lowest give
  // q_el = 4 + 2 exp(-882.352 cm-1 hc/kT) = 4.028302578704666 (python3,
  // hc/k = 1.438776877 cm K).
  EXPECT_NEAR(step_k("", "sigma=12") / plain, 12.0, 1e-9);
  EXPECT_EQ(step_k("spin_orbit=yes", "", "levels=2:0"), plain);
  EXPECT_NEAR(step_k("", "", "levels=4:0,2:882.352") / plain, 2.0 / 4.028302578704666, 1e-9);
}

}  // namespace
}  // namespace korvan

namespace korvan {
namespace {

// Cancel is asked before each file and after each job read: a cancel that
// comes after the first of two jobs stops the read there, and nothing of the
// cut read is kept for the next load.
TEST(NetworkSpeciesFilesTest, ACancelStopsTheReadAfterTheJobItCameIn) {
  const NetworkFile two_jobs{std::string(KORVAN_TEST_DATA_DIR) + "/run/ts_two_jobs.log", ""};
  int asked = 0;
  bool cancel = false;
  NetworkSpeciesFiles files([&] {
    ++asked;
    return cancel;
  });
  cancel = true;
  EXPECT_THROW(files.load(nullptr, two_jobs), NetworkCancelled);
  EXPECT_EQ(asked, 1);  // before the file

  int jobs_seen = 0;
  NetworkSpeciesFiles cut([&] { return ++jobs_seen == 2; });  // before the file, then after job 1
  EXPECT_THROW(cut.load(nullptr, two_jobs), NetworkCancelled);
  EXPECT_EQ(jobs_seen, 2);
  jobs_seen = 10;  // no more cancels: the file is read anew, whole
  const NetworkSpeciesLoad load = cut.load(nullptr, two_jobs);
  ASSERT_TRUE(load.structure) << (load.failure ? load.failure->text : "");
  EXPECT_EQ(load.job_number, 2);
  EXPECT_EQ(cut.notes(), std::vector<std::string>{two_jobs.path + " holds 2 jobs; using job 2"});
}

}  // namespace
}  // namespace korvan
