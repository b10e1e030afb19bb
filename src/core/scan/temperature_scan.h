#pragma once
// A temperature scan: every species' thermochemistry evaluated at each
// temperature by the thermochemistry engine, and the run's own pathway
// calculation (1 M correction, cage effect, tunnelling, Eyring rate,
// diffusion) at that temperature with those energies.

#include <array>
#include <optional>
#include <vector>

#include "core/engine/own_thermochemistry.h"
#include "core/engine/pathway_run.h"
#include "core/engine/roles.h"
#include "core/scan/scan_result.h"
#include "core/thermo/thermochemistry.h"

namespace korvan {

// The run's checks passed and every loaded species' thermochemistry is
// ready to be evaluated at any temperature.
struct PreparedScan {
  std::optional<Ejecucion> record;  // none exactly when failure is set
  OwnThermochemistry own;
  RunRequest request;
  std::optional<CheckFailure> failure;  // the run's box, or "Missing thermochemistry"
  std::vector<DiffusionBox> invalid_boxes;
  std::vector<CheckFailure> conformer_notes;  // "Duplicate conformers"
  // "Diffusion not applied" for diffusion asked on a step of one reactant.
  std::vector<CheckFailure> notes;
};

// The run command's checks and boxes (minimum set, diffusion, degeneracy),
// then each species' thermochemistry input under its file's own treatment
// with the parts of `choice` over it.
PreparedScan prepare_scan(const RunRequest& request, const TreatmentChoice& choice);
// The same with `treatment` for every species.
PreparedScan prepare_scan(const RunRequest& request, const VibrationalTreatment& treatment);

// One row per temperature (each > 0), in the order given, then the fits over
// the rows with a finite positive k. A temperature without a rate gives its
// row the reason; the scan goes on.
ScanResult run_scan(const PreparedScan& prepared, CK::Tunnelling tunnelling, const std::vector<double>& temperatures);

}  // namespace korvan
