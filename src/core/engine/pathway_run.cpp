#include "core/engine/pathway_run.h"

#include <exception>

#include "core/engine/conformer_checks.h"
#include "core/engine/species_sources.h"

namespace korvan {
CheckFailure negative_barrier_warning() {
  return {"Negative free-energy barrier",
          "ΔG‡ is negative for this pathway.\nConventional TST can't be used "
          "for this mechanism."};
}

CheckFailure run_failure(const std::exception& error) {
  if (const auto* tunnel = dynamic_cast<const exception_tunnel*>(&error))
    return {"TST not applicable", tunnel->message};
  return {"Run error", error.what()};
}

PreparedRun prepare_run(const RunRequest& request) {
  PreparedRun prepared;
  if ((prepared.failure = assert_minimum_loaded(request.species))) return prepared;
  if (has_conformers_or_single_points(request.sources)) {
    SourceChecks checks = check_species_sources(request.sources);
    if ((prepared.failure = std::move(checks.failure))) return prepared;
    prepared.conformer_notes = std::move(checks.notes);
  }

  DiffusionReading diffusion;  // diffusion off: 0.0, 0.0, 0.0 and no custom viscosity
  if (request.diffusion) {
    diffusion = read_diffusion_inputs(request.diffusion_boxes);
    if (diffusion.failure) {
      prepared.failure = diffusion.failure;
      prepared.invalid_boxes = diffusion.invalid;
      return prepared;
    }
  }

  const std::optional<double> degeneracy = read_degeneracy(request.degeneracy);
  if (!degeneracy) {
    prepared.failure = invalid_degeneracy();
    return prepared;
  }

  const auto& [react_1, react_2, transition_state, product_1, product_2] = request.species;
  try {
    prepared.record.emplace(request.title, react_1, react_2, transition_state, product_1, product_2,
                            request.cage_efects, request.diffusion, request.diffusion_boxes.solvent, diffusion.radius_1,
                            diffusion.radius_2, diffusion.distance, *degeneracy, request.print_data,
                            diffusion.visc_custom);
    prepared.record->sources = request.sources;
    prepared.record->conformer_choice = request.conformer_choice;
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
  try {
    Ejecucion& record = *prepared.record;
    record.run();
    if (record.warn_negative_Gact) outcome.warning = negative_barrier_warning();
    outcome.note = mixed_sources_note(request.species);
    outcome.record = std::move(record);
  } catch (const std::exception& error) {
    outcome.failure = run_failure(error);
  }
  return outcome;
}

}  // namespace korvan
