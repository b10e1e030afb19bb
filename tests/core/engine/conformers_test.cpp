#include "core/engine/conformers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/engine/conformer_checks.h"
#include "core/engine/ejecucion.h"
#include "core/engine/pathway_run.h"
#include "core/engine/single_point.h"
#include "core/profile/profile_run.h"
#include "support/species_fixture.h"

namespace korvan {
namespace {

using testing_support::species;
using Species = Ejecucion::Species;

ConformerEnergies free_energy_only(double G) { return {G, G, G, NaN}; }

// The catalyst conformers of the aminoxylation example (aminox_cat_conf212_S,
// conf280_R, conf65_S: their printed G); the expected values come from a
// separate python3 evaluation of G = G_min - RT ln sum exp(-(G_i - G_min)/RT)
// with R = 0.001987 kcal/(mol K) and 627.5095 kcal/mol per Hartree.
struct EnsembleCase {
  const char* name;
  double temperatureK;
  double free_energy;
  std::array<double, 3> weights;
};

TEST(ConformerEnsembleTest, FreeEnergyAndWeightsAgreeWithASeparateEvaluation) {
  const std::vector<ConformerEnergies> catalyst = {free_energy_only(-517.707550), free_energy_only(-517.707700),
                                                   free_energy_only(-517.707486)};
  const EnsembleCase cases[] = {
      {"298.15 K", 298.15, -517.708620168333, {0.3218893290295886, 0.37731912659795924, 0.30079154437614053}},
      {"400 K", 400.0, -517.7089733695097, {0.3250497889318172, 0.3659168710765921, 0.3090333400096588}},
  };
  for (const EnsembleCase& c : cases) {
    SCOPED_TRACE(c.name);
    const EnsembleEnergies ensemble = combine_conformers(catalyst, c.temperatureK, ConformerChoice::ensemble);
    EXPECT_NEAR(ensemble.free_energy, c.free_energy, 1e-9);
    ASSERT_EQ(ensemble.weights.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(ensemble.weights[i], c.weights[i], 1e-9);
    EXPECT_EQ(ensemble.lowest_free_energy, 1u);
  }
}

TEST(ConformerEnsembleTest, LowestChoiceCountsTheLowestConformerAlone) {
  const std::vector<ConformerEnergies> conformers = {{-10.0, -9.9, -9.95, NaN}, {-10.001, -9.8, -9.97, NaN}};
  const EnsembleEnergies lowest = combine_conformers(conformers, 298.15, ConformerChoice::lowest);
  EXPECT_EQ(lowest.free_energy, -10.001);
  EXPECT_EQ(lowest.enthalpy, -9.8);
  EXPECT_EQ(lowest.e_plus_zpe, -9.97);
  EXPECT_EQ(lowest.weights, (std::vector<double>{0.0, 1.0}));
}

TEST(ConformerEnsembleTest, EnsembleTakesTheWeightedEnthalpyAndTheLowestEPlusZpe) {
  // Two conformers 1 RT apart: weights 1/(1+e^-1) and e^-1/(1+e^-1).
  const double rt = R_GAS_KCAL * 300.0 / HARTREE_TO_KCAL;
  const std::vector<ConformerEnergies> conformers = {{-10.0, -9.0, -9.5, NaN}, {-10.0 + rt, -8.0, -9.6, NaN}};
  const EnsembleEnergies ensemble = combine_conformers(conformers, 300.0, ConformerChoice::ensemble);
  const double first = 1.0 / (1.0 + std::exp(-1.0));
  EXPECT_NEAR(ensemble.weights[0], first, 1e-12);
  EXPECT_NEAR(ensemble.free_energy, -10.0 - rt * std::log(1.0 + std::exp(-1.0)), 1e-12);
  EXPECT_NEAR(ensemble.enthalpy, first * -9.0 + (1.0 - first) * -8.0, 1e-12);
  EXPECT_EQ(ensemble.e_plus_zpe, -9.6);
  EXPECT_EQ(ensemble.lowest_e_plus_zpe, 1u);
}

TEST(ConformerEnsembleTest, OneConformerIsExactlyItsOwnEnergies) {
  const EnsembleEnergies one =
      combine_conformers({{-517.707550, -517.65, -517.668631, NaN}}, 298.15, ConformerChoice::ensemble);
  EXPECT_EQ(one.free_energy, -517.707550);
  EXPECT_EQ(one.enthalpy, -517.65);
  EXPECT_EQ(one.e_plus_zpe, -517.668631);
  EXPECT_EQ(one.weights, std::vector<double>{1.0});
}

// A pathway of two reactants, whose transition state is one conformer or two.
const Species R1 = species({-100.0, -99.95, -99.94, 298.15});
const Species R2 = species({-50.0, -49.97, -49.96, 298.15});
const Species TS_A = species({-149.98, -149.905, -149.89, 298.15, -1200.5});
const Species TS_B = species({-149.9795, -149.9045, -149.8893, 298.15, -900.0});
const Species P1 = species({-150.01, -149.93, -149.92, 298.15});

ConformerSource source(const Species& job, const char* file) { return {{job, file, 1}, std::nullopt}; }

RunOutcome run_with_transition_states(const std::vector<ConformerSource>& transition_states,
                                      ConformerChoice choice = ConformerChoice::ensemble) {
  RunRequest request;
  request.species = {R1, R2, transition_states.front().frequency.job, P1, nullptr};
  request.sources[2] = transition_states;
  request.conformer_choice = choice;
  return perform_run(request);
}

TEST(TransitionStateEnsembleTest, RateIsTheSumOfEachConformersRate) {
  const RunOutcome a = run_with_transition_states({source(TS_A, "a.log")});
  const RunOutcome b = run_with_transition_states({source(TS_B, "b.log")});
  const RunOutcome both = run_with_transition_states({source(TS_A, "a.log"), source(TS_B, "b.log")});
  ASSERT_TRUE(a.record && b.record && both.record);
  // k = sum_i kappa_i (k_B T/h) (c°)^(1-n) exp(-dG_i/RT), each kappa_i the
  // single conformer's, and dG the effective barrier -RT ln sum exp(-dG_i/RT).
  EXPECT_NEAR(both.record->rateCte, a.record->rateCte + b.record->rateCte, 1e-10 * both.record->rateCte);
  const double rt = R_GAS_KCAL * 298.15;
  const double effective = -rt * std::log(std::exp(-a.record->Gact / rt) + std::exp(-b.record->Gact / rt));
  EXPECT_NEAR(both.record->Gact, effective, 1e-9);
  // The reported kappa is the effective one: k over the rate without tunnelling.
  EXPECT_NEAR(both.record->Kappa,
              both.record->rateCte / (EYRING_KB_OVER_H * 298.15 * std::exp(-both.record->Gact / rt)), 1e-9);
  EXPECT_EQ(both.record->run_energies.conformers[2].size(), 2u);
}

TEST(TransitionStateEnsembleTest, TheProfileNamesAnEnsembleByItsFirstFileAndItsCount) {
  const RunOutcome both = run_with_transition_states({source(TS_A, "a.log"), source(TS_B, "b.log")});
  ASSERT_TRUE(both.record);
  const ProfileRun profile = profile_run(*both.record, {"r1", "r2", "a", "p1", ""}, ProfileQuantity::free_energy);
  EXPECT_EQ(profile.transition_state, "a (2 conformers)");
  EXPECT_EQ(profile.reactants, "r1 + r2");
}

TEST(TransitionStateEnsembleTest, LowestChoiceIsTheLowestConformersRun) {
  const RunOutcome a = run_with_transition_states({source(TS_A, "a.log")});
  const RunOutcome lowest =
      run_with_transition_states({source(TS_B, "b.log"), source(TS_A, "a.log")}, ConformerChoice::lowest);
  ASSERT_TRUE(a.record && lowest.record);
  EXPECT_EQ(lowest.record->Gact, a.record->Gact);
  EXPECT_EQ(lowest.record->rateCte, a.record->rateCte);
}

TEST(TransitionStateEnsembleTest, OneConformerRunsExactlyAsAPlainRun) {
  RunRequest plain;
  plain.species = {R1, R2, TS_A, P1, nullptr};
  const RunOutcome expected = perform_run(plain);
  const RunOutcome one = run_with_transition_states({source(TS_A, "a.log")});
  ASSERT_TRUE(expected.record && one.record);
  EXPECT_EQ(one.record->Gact, expected.record->Gact);
  EXPECT_EQ(one.record->rateCte, expected.record->rateCte);
  EXPECT_EQ(one.record->Kappa, expected.record->Kappa);
  EXPECT_EQ(one.record->Zact, expected.record->Zact);
}

// The single point's energy by the rule single_point.h states, a job of each form.
TEST(SinglePointEnergyTest, TheHighestLevelTheJobReports) {
  struct Case {
    const char* name;
    const char* program;
    const char* scf;                        // the last SCF energy as read; none: not found
    std::optional<ReportedEnergy> archive;  // the archive entry's highest field
    std::optional<SinglePointEnergy> expected;
  } cases[] = {
      {"ORCA's last FINAL SINGLE POINT ENERGY", "ORCA", "-76.330000000000", std::nullopt,
       SinglePointEnergy{-76.33, "FINAL SINGLE POINT ENERGY"}},
      {"Gaussian CCSD(T) from the archive", "Gaussian", "-74.9643287989", ReportedEnergy{"CCSD(T)", -75.0177604},
       SinglePointEnergy{-75.0177604, "archive CCSD(T)"}},
      {"Gaussian MP2 from the archive", "Gaussian", "-74.9643287989", ReportedEnergy{"MP2", -75.0022821},
       SinglePointEnergy{-75.0022821, "archive MP2"}},
      {"Gaussian DFT: SCF Done, with more digits than the archive's HF", "Gaussian", "-79.8583990481",
       ReportedEnergy{"HF", -79.858399}, SinglePointEnergy{-79.8583990481, "SCF Done"}},
      {"Gaussian DFT cut off before its archive", "Gaussian", "-79.8583990481", std::nullopt,
       SinglePointEnergy{-79.8583990481, "SCF Done"}},
      {"no energy at all", "Gaussian", nullptr, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Estructura job;
    job.set_program(c.program, "");
    if (c.scf) job.scf.take(std::string(c.scf));
    job.archive_energy = c.archive;
    const std::optional<SinglePointEnergy> energy = single_point_energy(job);
    ASSERT_EQ(energy.has_value(), c.expected.has_value());
    if (!energy) continue;
    EXPECT_EQ(energy->hartree, c.expected->hartree);
    EXPECT_EQ(energy->source, c.expected->source);
  }
}

std::shared_ptr<Estructura> job_with_charge(double G, long long charge) {
  auto job = std::const_pointer_cast<Estructura>(species({G, G + 0.05, G + 0.06, 298.15}));
  job->chargeMultiplicity.take(CM(TextOrInt(charge), TextOrInt(1LL)));
  return job;
}

TEST(ConformerChecksTest, ConformersOfAnotherChargeAreARunError) {
  SpeciesSources sources;
  sources[0] = {source(job_with_charge(-100.0, 0), "neutral.log"), source(job_with_charge(-100.1, 1), "cation.log")};
  const SourceChecks checks = check_species_sources(sources);
  ASSERT_TRUE(checks.failure);
  EXPECT_EQ(checks.failure->title, "Run error");
  EXPECT_EQ(checks.failure->text,
            "React-1: the conformers neutral.log job 1 and cation.log job 1 are not one molecule (charges 0 and 1)");
}

TEST(ConformerChecksTest, TwoConformersOfOneEnergyAndRotationGetANote) {
  auto with_rotations = [](double G, std::vector<double> rotations) {
    auto job = job_with_charge(G, 0);
    ThermoInput input;
    input.rotational_temperatures_K = std::move(rotations);
    job->thermoInput.set_input(std::move(input), 1);
    return job;
  };
  SpeciesSources sources;
  sources[3] = {source(with_rotations(-100.0, {1.0, 2.0, 3.0}), "a.log"),
                source(with_rotations(-100.000009, {1.0005, 2.0, 3.0}), "b.log"),
                source(with_rotations(-100.000009, {1.01, 2.0, 3.0}), "c.log")};
  const SourceChecks checks = check_species_sources(sources);
  EXPECT_FALSE(checks.failure);
  ASSERT_EQ(checks.notes.size(), 1u);
  EXPECT_EQ(checks.notes[0].title, "Duplicate conformers");
  EXPECT_TRUE(checks.notes[0].text.starts_with("Product-1: a.log job 1 and b.log job 1 have G within 1e-5 Hartree"));
}

}  // namespace
}  // namespace korvan
