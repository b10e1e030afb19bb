#include "core/scan/temperature_scan.h"

#include <cmath>
#include <exception>

#include "core/engine/check_failure.h"
#include "core/engine/roles.h"
#include "core/job/estructura.h"
#include "core/kinetics/reaction_equilibrium.h"

namespace korvan {
namespace {

// The row at one temperature, with K and k/K of a step of `reactant_count`
// reactants and `product_count` products.
ScanRow row_at(Ejecucion& record, const PreparedScan& prepared, CK::Tunnelling tunnelling, double temperatureK,
               int reactant_count, int product_count) {
  ScanRow row;
  row.temperature = temperatureK;
  std::optional<CheckFailure> failure;
  const std::optional<PathwayEnergies> energies = own_energies_at(prepared.own, temperatureK, failure);
  if (failure) row.reason = one_line_failure(*failure);
  if (!energies) return row;
  try {
    record.run_at(temperatureK, *energies, tunnelling);
    // Without a barrier a run's rate is the diffusion limit when diffusion
    // applies, and none otherwise.
    if (record.warn_negative_Gact)
      (std::isfinite(record.rateCte) ? row.warning : row.reason) = one_line_failure(negative_barrier_warning());
  } catch (const std::exception& error) {
    row.reason = one_line_failure(run_failure(error));
  }
  row.Gact = record.Gact;
  row.Greact = record.Greact;
  if (row.reason.empty()) {
    row.kappa = record.Kappa;
    row.rate = record.rateCte;
    row.rate_tst = record.rateTST;
    row.k_diff = record.kDiff;
  }
  const ReactionEquilibrium equilibrium =
      reaction_equilibrium(row.Greact, temperatureK, row.rate, reactant_count, product_count);
  row.equilibrium_constant = equilibrium.constant;
  row.reverse_rate = equilibrium.reverse_rate;
  return row;
}

}  // namespace

PreparedScan prepare_scan(const RunRequest& request, const TreatmentChoice& choice) {
  PreparedScan prepared;
  prepared.request = request;
  PreparedRun run = prepare_run(request);
  prepared.failure = std::move(run.failure);
  prepared.invalid_boxes = std::move(run.invalid_boxes);
  prepared.conformer_notes = std::move(run.conformer_notes);
  if (request.diffusion && !diffusion_applies(request)) prepared.notes.push_back(unimolecular_diffusion_note());
  if (prepared.failure) return prepared;
  if ((prepared.failure = prepare_own_thermochemistry(request, choice, prepared.own))) return prepared;
  prepared.record = std::move(run.record);
  prepared.record->frequency_negative *= transition_state_scale(prepared.own);
  return prepared;
}

PreparedScan prepare_scan(const RunRequest& request, const VibrationalTreatment& treatment) {
  return prepare_scan(request, TreatmentChoice::every_part(treatment));
}

ScanResult run_scan(const PreparedScan& prepared, CK::Tunnelling tunnelling, const std::vector<double>& temperatures) {
  ScanResult result;
  const RunRequest& request = prepared.request;
  result.title = request.title;
  result.tunnelling = tunnelling;
  result.species_treatments = prepared.own.treatments;
  if (const auto& transition_state = prepared.own.treatments[role_at(RoleIndex::TransitionState).slot()])
    result.treatment = *transition_state;
  result.two_reactants = request.species[0] && request.species[1];
  result.cage_effects = request.cage_efects && result.two_reactants;
  result.diffusion = diffusion_applies(request);
  result.product_count = request.species[3] && request.species[4] ? 2 : 1;
  if (!prepared.record) return result;

  Ejecucion record = *prepared.record;
  if (result.diffusion) {
    result.solvent = request.diffusion_boxes.solvent;
    result.viscosity = record.visc();
  }
  result.rows.reserve(temperatures.size());
  std::vector<RatePoint> points, reverse_points;
  points.reserve(temperatures.size());
  reverse_points.reserve(temperatures.size());
  for (double temperatureK : temperatures) {
    result.rows.push_back(
        row_at(record, prepared, tunnelling, temperatureK, result.reactant_count(), result.product_count));
    points.push_back({temperatureK, result.rows.back().rate});
    reverse_points.push_back({temperatureK, result.rows.back().reverse_rate});
  }
  result.fits = fit_rates(points);
  result.reverse_arrhenius = fit_arrhenius(reverse_points);
  return result;
}

}  // namespace korvan
