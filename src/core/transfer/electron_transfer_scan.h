#pragma once
// A single electron transfer over a range of temperatures: at each one the
// species' thermochemistry evaluated there, ΔG°, λ (from the vertical single
// points, or as given), Marcus's ΔG‡ and k_SET, its diffusion limit, and the
// Arrhenius, modified-Arrhenius and Eyring fits of k(T).

#include <optional>
#include <vector>

#include "core/scan/scan_result.h"
#include "core/transfer/electron_transfer.h"

namespace korvan {

struct ElectronTransferScan {
  // A check that holds at every temperature failed (the diffusion boxes, the
  // vertical single points): no rows then.
  std::optional<CheckFailure> failure;
  std::vector<DiffusionBox> invalid_boxes;
  // "Inverted region", once, for the first temperature where −ΔG° > λ.
  std::vector<CheckFailure> notes;
  ScanResult result;  // electron_transfer set; a row without a rate says why
};

// `request`'s temperature is replaced by each of `temperatures` (each > 0),
// in the order given.
ElectronTransferScan scan_electron_transfer(const ElectronTransferRequest& request,
                                            const std::vector<double>& temperatures);

}  // namespace korvan
