#include "core/engine/own_thermochemistry.h"

#include <algorithm>
#include <exception>

#include "core/engine/pathway_run.h"
#include "core/engine/species_sources.h"
#include "core/job/estructura.h"
#include "core/job/job_thermo_input.h"

namespace korvan {
namespace {

CheckFailure missing_thermochemistry(std::string_view role, const std::string& reason) {
  return {"Missing thermochemistry", std::string(role) + ": " + reason};
}

// The job's model under its chosen treatment; none with `reason` set.
std::optional<ThermoModel> job_model(const Estructura& job, const RunRequest& request, const TreatmentChoice& choice,
                                     const Role& role, std::string& reason,
                                     std::optional<VibrationalTreatment>* treatment = nullptr) {
  const std::optional<ThermoInput> input = job_thermo_input(job, request.electronic[role.slot()]);
  reason = "no frequency calculation in this job";
  if (!input) return std::nullopt;
  const VibrationalTreatment chosen = chosen_treatment(*input, choice);
  if (treatment && !input->frequencies_cm1.empty()) *treatment = chosen;  // no treatment changes an atom
  return ThermoModel::prepare(with_chosen_symmetry(*input, job, request.symmetry, role), chosen, reason);
}

// Every conformer's model and single-point shift; a species given as one job
// is one conformer.
std::optional<CheckFailure> prepare_conformers(const RunRequest& request, const TreatmentChoice& choice,
                                               std::array<std::vector<OwnConformer>, ROLE_COUNT>& conformers) {
  for (const Role& role : ROLES) {
    const std::size_t i = role.slot();
    if (!request.species[i]) continue;
    std::vector<ConformerSource> sources = request.sources[i];
    if (sources.empty()) sources.push_back({{request.species[i], {}, 0}, std::nullopt});
    for (const ConformerSource& source : sources) {
      std::string reason;
      std::optional<ThermoModel> model = job_model(*source.frequency.job, request, choice, role, reason);
      if (!model) return missing_thermochemistry(role.name, source.frequency.file + ": " + reason);
      try {
        conformers[i].push_back({std::move(*model), single_point_shift(source)});
      } catch (const std::exception& error) {
        return run_failure(error);
      }
    }
  }
  return std::nullopt;
}

// The sums of every species at T.
std::optional<PathwayEnergies> single_energies_at(const OwnThermochemistry& own, double temperatureK,
                                                  std::optional<CheckFailure>& failure) {
  std::array<double, ROLE_COUNT> G{}, H{}, Z{};  // an absent species counts 0, as in a run
  for (std::size_t i = 0; i < own.models.size(); ++i) {
    if (!own.models[i]) continue;
    const ThermoOutcome outcome = own.models[i]->evaluate(temperatureK, StandardState{});
    if (!outcome.result) {
      failure = missing_thermochemistry(ROLES[i].name, outcome.reason);
      return std::nullopt;
    }
    const ThermoEnergies& energies = outcome.result->quasi_harmonic;  // the harmonic ones without a treatment
    G[i] = energies.free_energy;
    H[i] = energies.enthalpy;
    Z[i] = energies.e_plus_zpe;
  }
  auto sums = [](const std::array<double, ROLE_COUNT>& v) { return SpeciesSums{v[0], v[1], v[2], v[3], v[4]}; };
  return PathwayEnergies{sums(H), sums(Z), sums(G), {}, {}};
}

// The ensembles of the conformers' own thermochemistry at T, each shifted to
// its single point's electronic energy.
std::optional<PathwayEnergies> ensemble_energies_at(const OwnThermochemistry& own, double temperatureK,
                                                    std::optional<CheckFailure>& failure) {
  std::array<std::optional<std::vector<ConformerEnergies>>, ROLE_COUNT> roles;
  for (std::size_t i = 0; i < ROLE_COUNT; ++i) {
    if (own.conformers[i].empty()) continue;
    roles[i].emplace();
    for (const OwnConformer& conformer : own.conformers[i]) {
      const ThermoOutcome outcome = conformer.model.evaluate(temperatureK, StandardState{});
      if (!outcome.result) {
        failure = missing_thermochemistry(ROLES[i].name, outcome.reason);
        return std::nullopt;
      }
      const ThermoEnergies& energies = outcome.result->quasi_harmonic;
      const std::vector<double>& imaginary = conformer.model.imaginary_frequencies_cm1();
      roles[i]->push_back({energies.free_energy + conformer.single_point_shift,
                           energies.enthalpy + conformer.single_point_shift,
                           energies.e_plus_zpe + conformer.single_point_shift, imaginary.empty() ? NaN : imaginary[0]});
    }
  }
  return ensemble_pathway_energies(roles, temperatureK, own.conformer_choice);
}

}  // namespace

std::optional<CheckFailure> prepare_own_thermochemistry(const RunRequest& request, const TreatmentChoice& choice,
                                                        OwnThermochemistry& own) {
  own.conformer_choice = request.conformer_choice;
  for (const Role& role : ROLES) {
    const std::size_t i = role.slot();
    if (!request.species[i]) continue;
    std::string reason;
    own.models[i] = job_model(*request.species[i], request, choice, role, reason, &own.treatments[i]);
    if (!own.models[i]) return missing_thermochemistry(role.name, reason);
  }
  if (has_conformers_or_single_points(request.sources)) return prepare_conformers(request, choice, own.conformers);
  return std::nullopt;
}

std::optional<PathwayEnergies> own_energies_at(const OwnThermochemistry& own, double temperatureK,
                                               std::optional<CheckFailure>& failure) {
  const bool ensembles = std::any_of(own.conformers.begin(), own.conformers.end(),
                                     [](const std::vector<OwnConformer>& role) { return !role.empty(); });
  return ensembles ? ensemble_energies_at(own, temperatureK, failure) : single_energies_at(own, temperatureK, failure);
}

double transition_state_scale(const OwnThermochemistry& own) {
  const std::optional<VibrationalTreatment>& treatment = own.treatments[role_at(RoleIndex::TransitionState).slot()];
  return treatment ? treatment->frequency_scale : 1.0;
}

}  // namespace korvan
