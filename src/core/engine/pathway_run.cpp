#include "core/engine/pathway_run.h"

#include <exception>

namespace korvan {
namespace {

CheckFailure negative_barrier_warning() {
  return {"Negative free-energy barrier",
          "ΔG‡ is negative for this pathway.\nConventional TST can't be used for this mechanism."};
}

}  // namespace

RunOutcome perform_run(const RunRequest& request) {
  RunOutcome outcome;
  if ((outcome.failure = assert_minimum_loaded(request.species))) return outcome;

  DiffusionReading diffusion;  // diffusion off: 0.0, 0.0, 0.0 and no custom viscosity
  if (request.diffusion) {
    diffusion = read_diffusion_inputs(request.diffusion_boxes);
    if (diffusion.failure) {
      outcome.failure = diffusion.failure;
      outcome.invalid_boxes = diffusion.invalid;
      return outcome;
    }
  }

  const std::optional<double> degeneracy = read_degeneracy(request.degeneracy);
  if (!degeneracy) {
    outcome.failure = invalid_degeneracy();
    return outcome;
  }

  const auto& [react_1, react_2, transition_state, product_1, product_2] = request.species;
  try {
    Ejecucion record(request.title, react_1, react_2, transition_state, product_1, product_2, request.cage_efects,
                     request.diffusion, request.diffusion_boxes.solvent, diffusion.radius_1, diffusion.radius_2,
                     diffusion.distance, *degeneracy, request.print_data, diffusion.visc_custom);
    record.run();
    if (record.warn_negative_Gact) outcome.warning = negative_barrier_warning();
    outcome.record = std::move(record);
  } catch (const exception_tunnel& error) {
    outcome.failure = CheckFailure{"TST not applicable", error.message};
  } catch (const std::exception& error) {
    outcome.failure = CheckFailure{"Run error", error.what()};
  }
  return outcome;
}

}  // namespace korvan
