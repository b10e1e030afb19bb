#include "core/transfer/transfer_boxes.h"

#include <cmath>

#include "core/engine/single_point.h"
#include "core/text/decimal_number.h"
#include "core/text/trim.h"

namespace korvan {
namespace {

TransferBoxInputs failed(std::string title, std::string text) {
  TransferBoxInputs inputs;
  inputs.failure = CheckFailure{std::move(title), std::move(text)};
  return inputs;
}

std::string slot_name(std::size_t slot) {
  return std::string(slot < TRANSFER_SPECIES_COUNT ? transfer_species_name(slot)
                                                   : TRANSFER_VERTICAL_ROLES[slot - TRANSFER_SPECIES_COUNT].name);
}

// A positive number in a box; none for an empty one. False for anything else.
bool read_positive(const std::string& box, std::optional<double>& value) {
  const std::string_view text = trim_blanks(box);
  if (text.empty()) return true;
  value = parse_decimal_number(text);
  return value && *value > 0.0 && std::isfinite(*value);
}

}  // namespace

TransferBoxInputs read_transfer_boxes(const TransferBoxes& boxes) {
  for (std::size_t slot = 0; slot < boxes.file_slots.size(); ++slot) {
    const std::vector<ConformerSource>& sources = boxes.file_slots[slot];
    if (sources.size() > 1)
      return failed("Invalid data", slot_name(slot) +
                                        ": an electron transfer takes one file per species, not "
                                        "conformers");
    if (!sources.empty() && sources.front().single_point)
      return failed("Invalid data", slot_name(slot) +
                                        ": an electron transfer takes its energies from its species' "
                                        "own files, without single points");
  }
  for (std::size_t slot = 0; slot < TRANSFER_SPECIES_COUNT; ++slot)
    if (boxes.file_slots[slot].empty())
      return failed("Missing data",
                    "Please load React-1, React-2, Product-1 and Product-2 (" + slot_name(slot) + " is empty).");
  ElectronTransferRequest request;
  for (std::size_t slot = 0; slot < TRANSFER_SPECIES_COUNT; ++slot)
    request.species[slot] = boxes.file_slots[slot].front().frequency;
  const std::vector<ConformerSource>& vertical_1 = boxes.file_slots[TRANSFER_SPECIES_COUNT];
  const std::vector<ConformerSource>& vertical_2 = boxes.file_slots[TRANSFER_SPECIES_COUNT + 1];
  if (!read_positive(boxes.lambda, request.lambda_kcal))
    return failed("Invalid data", "λ: the reorganisation energy is a positive number of kcal/mol.");
  if (!read_positive(boxes.temperature, request.temperatureK))
    return failed("Invalid data", "Temperature: a positive number of K, or empty for Product-1's file's.");
  if (request.lambda_kcal) {
    if (!vertical_1.empty() || !vertical_2.empty())
      return failed("Invalid data", "Give either λ or the two vertical single points, not both.");
  } else if (vertical_1.empty() || vertical_2.empty()) {
    return failed("Missing data",
                  "Please load both vertical single points (Vertical 1 and Vertical 2), or give λ in kcal/mol.");
  } else {
    request.vertical_1 = vertical_1.front().frequency;
    request.vertical_2 = vertical_2.front().frequency;
  }
  request.title = boxes.title;
  request.diffusion = boxes.diffusion;
  request.diffusion_boxes = boxes.diffusion_boxes;
  TransferBoxInputs inputs;
  inputs.request = std::move(request);
  return inputs;
}

std::optional<CheckFailure> check_vertical_job(const Role& role, const Estructura& job) {
  if (single_point_energy(job)) return std::nullopt;
  return CheckFailure{std::string(role.name),
                      "this job prints no electronic energy to take as the vertical single point"};
}

}  // namespace korvan
