#pragma once
// The slots and boxes of the electron-transfer window, read into a request
// (core/transfer/electron_transfer.h), or the box to show when they cannot
// be used.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/engine/conformers.h"
#include "core/transfer/electron_transfer.h"

namespace korvan {

struct TransferBoxes {
  std::string title = ElectronTransferRequest{}.title;
  // React-1, React-2, Product-1, Product-2, then Vertical 1 and Vertical 2,
  // as their slots hold them: empty for a slot without a structure.
  std::array<std::vector<ConformerSource>, TRANSFER_SPECIES_COUNT + 2> file_slots;
  std::string lambda;       // kcal/mol; empty: from the verticals
  std::string temperature;  // K; empty: Product-1's file's, as printed
  bool diffusion = false;
  DiffusionBoxes diffusion_boxes;
};

struct TransferBoxInputs {
  std::optional<ElectronTransferRequest> request;  // none exactly when failure is set
  // "Missing data" (a species, or λ and the verticals), "Invalid data" (one
  // file per slot, no single points, λ or the temperature not a positive
  // number).
  std::optional<CheckFailure> failure;
};

TransferBoxInputs read_transfer_boxes(const TransferBoxes& boxes);

// Why `job` cannot be the vertical single point `role`
// (TRANSFER_VERTICAL_ROLES): it prints no electronic energy. Its formula,
// charge and geometry are checked against its product and reactant when the
// step is computed.
std::optional<CheckFailure> check_vertical_job(const Role& role, const Estructura& job);

}  // namespace korvan
