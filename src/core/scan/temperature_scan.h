#pragma once
// A temperature scan: every species' thermochemistry evaluated at each
// temperature by the thermochemistry engine, and the run's own pathway
// calculation (1 M correction, cage effect, tunnelling, Eyring rate,
// diffusion) at that temperature with those energies.

#include <array>
#include <optional>
#include <vector>

#include "core/engine/pathway_run.h"
#include "core/engine/roles.h"
#include "core/scan/scan_result.h"
#include "core/thermo/thermochemistry.h"

namespace korvan {

// One conformer of a scan: its thermochemistry and E_spc - E_freq.
struct ScanConformer {
  ThermoModel model;
  double single_point_shift = 0.0;
};

// The run's checks passed and every loaded species' thermochemistry is
// ready to be evaluated at any temperature.
struct PreparedScan {
  std::optional<Ejecucion> record;                            // none exactly when failure is set
  std::array<std::optional<ThermoModel>, ROLE_COUNT> models;  // role order; none for an empty slot
  // With conformers or single points: per role, each conformer (a species of
  // one job is one); else empty.
  std::array<std::vector<ScanConformer>, ROLE_COUNT> conformers;
  VibrationalTreatment treatment;
  RunRequest request;
  std::optional<CheckFailure> failure;  // the run's box, or "Missing thermochemistry"
  std::vector<DiffusionBox> invalid_boxes;
  std::vector<CheckFailure> conformer_notes;  // "Duplicate conformers"
  // "Diffusion not applied" for diffusion asked on a step of one reactant.
  std::vector<CheckFailure> notes;
};

// The run command's checks and boxes (minimum set, diffusion, degeneracy),
// then each species' thermochemistry input under `treatment`.
PreparedScan prepare_scan(const RunRequest& request, const VibrationalTreatment& treatment);

// One row per temperature (each > 0), in the order given, then the fits over
// the rows with a finite positive k. A temperature without a rate gives its
// row the reason; the scan goes on.
ScanResult run_scan(const PreparedScan& prepared, CK::Tunnelling tunnelling, const std::vector<double>& temperatures);

}  // namespace korvan
