#include "core/transfer/electron_transfer_scan.h"

#include "core/engine/check_failure.h"
#include "core/engine/ejecucion.h"
#include "core/kinetics/reaction_equilibrium.h"

namespace korvan {
namespace {}  // namespace

ElectronTransferScan scan_electron_transfer(const ElectronTransferRequest& request,
                                            const std::vector<double>& temperatures) {
  ElectronTransferScan scan;
  ScanResult& result = scan.result;
  result.electron_transfer = true;
  result.title = request.title;
  result.tunnelling = CK::Tunnelling::none;
  // As a pathway's scan: React-1's treatment, and each species' by its role
  // so that the conditions name them where they differ.
  const std::array<std::optional<VibrationalTreatment>, TRANSFER_SPECIES_COUNT> treatments =
      transfer_treatments(request);
  for (std::size_t i = 0; i < TRANSFER_SPECIES_COUNT; ++i)
    result.species_treatments[role_at(TRANSFER_SPECIES_ROLES[i]).slot()] = treatments[i];
  result.treatment = treatments[0].value_or(chosen_treatment(ThermoInput{}, request.treatment));
  result.two_reactants = true;
  result.product_count = 2;
  result.diffusion = request.diffusion;
  result.lambda_given = !(request.vertical_1 && request.vertical_2);
  if ((scan.failure = check_electron_transfer(request, scan.invalid_boxes))) return scan;
  if (request.diffusion) {
    const DiffusionReading diffusion = read_diffusion_inputs(request.diffusion_boxes);
    result.solvent = request.diffusion_boxes.solvent;
    result.viscosity = solvent_viscosity(result.solvent, diffusion.visc_custom);
  }

  ElectronTransferRequest at = request;
  std::vector<RatePoint> points, reverse_points;
  for (double temperatureK : temperatures) {
    at.temperatureK = temperatureK;
    const ElectronTransferOutcome outcome = compute_electron_transfer(at);
    ScanRow row;
    row.temperature = temperatureK;
    if (outcome.failure) {
      row.reason = one_line_failure(*outcome.failure);
    } else {
      const ElectronTransferResult& step = *outcome.result;
      row.Greact = step.delta_g;
      row.lambda = step.lambda;
      row.Gact = step.delta_g_act;
      row.rate = step.rate;
      row.rate_tst = step.rate_tst;
      row.k_diff = step.k_diff;
      const ReactionEquilibrium equilibrium = transfer_equilibrium(step);
      row.equilibrium_constant = equilibrium.constant;
      row.reverse_rate = equilibrium.reverse_rate;
      if (scan.notes.empty() && !outcome.notes.empty()) scan.notes.push_back(outcome.notes.front());
    }
    points.push_back({temperatureK, row.rate});
    reverse_points.push_back({temperatureK, row.reverse_rate});
    result.rows.push_back(std::move(row));
  }
  result.fits = fit_rates(points);
  result.reverse_arrhenius = fit_arrhenius(reverse_points);
  return scan;
}

}  // namespace korvan
