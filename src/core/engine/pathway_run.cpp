#include "core/engine/pathway_run.h"

#include <cmath>
#include <exception>

#include "core/engine/conformer_checks.h"
#include "core/engine/own_thermochemistry.h"
#include "core/engine/pathway_balance.h"
#include "core/engine/solvents.h"
#include "core/engine/species_sources.h"
#include "core/format/number_format.h"

namespace korvan {
CheckFailure negative_barrier_warning() {
  return {"Negative free-energy barrier",
          "ΔG‡ is negative for this pathway.\nConventional TST can't be used "
          "for this mechanism."};
}

std::optional<CheckFailure> deep_tunnelling_note(const Ejecucion& record) {
  constexpr double DEEP_TUNNELLING_KAPPA = 100.0;
  if (!(record.Kappa > DEEP_TUNNELLING_KAPPA)) return std::nullopt;
  return CheckFailure{"Deep tunnelling", "κ = " + format_general6(record.Kappa) +
                                             " is above 100: a one-dimensional Eckart barrier is unreliable for "
                                             "tunnelling this deep"};
}

namespace {

// The cage correction of a solution-phase encounter asked for in the gas.
std::optional<CheckFailure> gas_phase_cage_note(const RunRequest& request) {
  if (!request.cage_efects || request.diffusion_boxes.solvent != GAS_PHASE_SOLVENT) return std::nullopt;
  return CheckFailure{"Cage effects in the gas phase",
                      "the cage correction is a solution-phase correction; it is applied as asked"};
}

// The record run at the request's temperature (else its own) with every
// species' energies from Korvan's thermochemistry, as a temperature scan
// counts them; the failure when a species has none.
std::optional<CheckFailure> run_with_own_thermochemistry(const RunRequest& request, Ejecucion& record,
                                                         OwnThermochemistry& own) {
  if (std::optional<CheckFailure> failure = prepare_own_thermochemistry(request, request.treatment, own))
    return failure;
  // A product of one atom without a frequency job prints no temperature.
  const std::optional<ThermoModel>& transition_state = own.models[role_at(RoleIndex::TransitionState).slot()];
  double temperatureK = request.temperature_K.value_or(record.temp);
  if (!std::isfinite(temperatureK) && transition_state && transition_state->file_temperature_K())
    temperatureK = *transition_state->file_temperature_K();
  std::optional<CheckFailure> failure;
  const std::optional<PathwayEnergies> energies = own_energies_at(own, temperatureK, failure);
  if (!energies) return failure;
  record.frequency_negative *= transition_state_scale(own);
  record.own_thermochemistry = true;
  record.run_at(temperatureK, *energies, CK::Tunnelling::eckart);
  return std::nullopt;
}

}  // namespace

std::optional<ThermoSource> thermo_source_named(std::string_view name) {
  for (std::size_t i = 0; i < THERMO_SOURCE_NAMES.size(); ++i)
    if (name == THERMO_SOURCE_NAMES[i]) return static_cast<ThermoSource>(i);
  return std::nullopt;
}

bool diffusion_applies(const RunRequest& request) {
  return request.diffusion && request.species[role_at(RoleIndex::React1).slot()] &&
         request.species[role_at(RoleIndex::React2).slot()];
}

CheckFailure unimolecular_diffusion_note() {
  return {"Diffusion not applied",
          "the step has one reactant: the diffusion limit is for the encounter of two reactants, so it is ignored "
          "and the rate constant is the unimolecular one (s⁻¹)"};
}

CheckFailure run_failure(const std::exception& error) {
  if (const auto* tunnel = dynamic_cast<const exception_tunnel*>(&error))
    return {"TST not applicable", tunnel->message};
  return {"Run error", error.what()};
}

PreparedRun prepare_run(const RunRequest& request) {
  PreparedRun prepared;
  if ((prepared.failure = assert_minimum_loaded(request.species))) return prepared;
  if ((prepared.failure = transition_state_balance_failure(request.species))) return prepared;
  if (has_conformers_or_single_points(request.sources)) {
    SourceChecks checks = check_species_sources(request.sources);
    if ((prepared.failure = std::move(checks.failure))) return prepared;
    prepared.conformer_notes = std::move(checks.notes);
  }

  DiffusionReading diffusion;  // diffusion off: 0.0, 0.0, 0.0 and no custom viscosity
  const bool with_diffusion = diffusion_applies(request);
  if (request.diffusion && !with_diffusion) prepared.notes.push_back(unimolecular_diffusion_note());
  if (with_diffusion) {
    diffusion = read_diffusion_inputs(request.diffusion_boxes);
    if (diffusion.failure) {
      prepared.failure = diffusion.failure;
      prepared.invalid_boxes = diffusion.invalid;
      return prepared;
    }
  }

  if ((prepared.failure = degeneracy_failure(request.degeneracy))) return prepared;
  const double degeneracy = *read_degeneracy(request.degeneracy);

  const auto& [react_1, react_2, transition_state, product_1, product_2] = request.species;
  try {
    prepared.record.emplace(request.title, react_1, react_2, transition_state, product_1, product_2,
                            request.cage_efects, with_diffusion, request.diffusion_boxes.solvent, diffusion.radius_1,
                            diffusion.radius_2, diffusion.distance, degeneracy, request.print_data,
                            diffusion.visc_custom);
    prepared.record->sources = request.sources;
    prepared.record->conformer_choice = request.conformer_choice;
    prepared.record->symmetry = pathway_symmetry(request.species, request.symmetry);
    for (const Role& role : ROLES) {
      const std::shared_ptr<const Estructura>& job = request.species[role.slot()];
      if (!job) continue;
      const std::optional<ThermoInput> input = job_thermo_input(*job, request.electronic[role.slot()]);
      if (!input || input->electronic_levels.empty() || !input->multiplicity) continue;
      prepared.record->electronic_levels[role.slot()] = input->electronic_levels;
      prepared.record->printed_multiplicities[role.slot()] = *input->multiplicity;
    }
    if (std::optional<CheckFailure> symmetry = symmetry_note(prepared.record->symmetry))
      prepared.notes.push_back(*symmetry);
    for (CheckFailure& note : balance_notes(request.species)) prepared.notes.push_back(std::move(note));
    if (std::optional<CheckFailure> cage = gas_phase_cage_note(request)) prepared.notes.push_back(*cage);
  } catch (const std::exception& error) {
    prepared.failure = run_failure(error);
  }
  return prepared;
}

RunOutcome perform_run(const RunRequest& request) {
  PreparedRun prepared = prepare_run(request);
  RunOutcome outcome;
  outcome.failure = std::move(prepared.failure);
  outcome.invalid_boxes = std::move(prepared.invalid_boxes);
  outcome.conformer_notes = std::move(prepared.conformer_notes);
  if (!prepared.record) return outcome;
  outcome.notes = std::move(prepared.notes);
  try {
    Ejecucion& record = *prepared.record;
    OwnThermochemistry own;
    if (request.thermo == ThermoSource::korvan) {
      if ((outcome.failure = run_with_own_thermochemistry(request, record, own))) return outcome;
    } else {
      record.run();
    }
    if (record.warn_negative_Gact) outcome.warning = negative_barrier_warning();
    outcome.note = request.thermo == ThermoSource::korvan ? mixed_sources_note(request.species, own.treatments)
                                                          : mixed_sources_note(request.species);
    if (std::optional<CheckFailure> deep = deep_tunnelling_note(record)) outcome.notes.push_back(*deep);
    outcome.record = std::move(record);
  } catch (const std::exception& error) {
    outcome.failure = run_failure(error);
  }
  return outcome;
}

}  // namespace korvan
