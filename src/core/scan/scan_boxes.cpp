#include "core/scan/scan_boxes.h"

#include "core/scan/temperature_range.h"
#include "core/text/decimal_number.h"
#include "core/thermo/treatment_names.h"

namespace korvan {
namespace {

ScanInputs failed(std::string title, std::string text) {
  ScanInputs inputs;
  inputs.failure = CheckFailure{std::move(title), std::move(text)};
  return inputs;
}

}  // namespace

ScanInputs read_scan_boxes(const ScanBoxes& boxes) {
  constexpr const char* RANGE = "Invalid temperature range";
  constexpr const char* OPTION = "Invalid thermochemistry option";
  const std::optional<double> from = parse_decimal_number(boxes.from);
  const std::optional<double> to = parse_decimal_number(boxes.to);
  const std::optional<double> step = parse_decimal_number(boxes.step);
  if (!from) return failed(RANGE, "From (K): not a number");
  if (!to) return failed(RANGE, "To (K): not a number");
  if (!step) return failed(RANGE, "Step (K): not a number");
  TemperatureList list = temperature_steps(*from, *to, *step);
  if (!list.error.empty()) return failed(RANGE, list.error);

  const std::optional<double> scale = parse_decimal_number(boxes.scale);
  const std::optional<double> cutoff = parse_decimal_number(boxes.cutoff);
  if (!scale || *scale <= 0) return failed(OPTION, "Scale factor: must be a number greater than 0");
  if (!boxes.cutoff.empty() && (!cutoff || *cutoff <= 0))
    return failed(OPTION, "Cutoff (cm⁻¹): must be a number greater than 0, or empty for each file's own");
  const auto tunnelling = CK::tunnelling_from_name(boxes.tunnelling);
  const auto entropy = entropy_treatment_from_name(boxes.qs);
  const auto enthalpy = enthalpy_treatment_from_name(boxes.qh);
  if (!tunnelling || (!boxes.qs.empty() && !entropy) || !enthalpy) return failed(OPTION, "unknown choice");

  ScanInputs inputs;
  inputs.temperatures = std::move(list.kelvin);
  inputs.tunnelling = *tunnelling;
  inputs.treatment.frequency_scale = scale;
  inputs.treatment.entropy = entropy;
  inputs.treatment.enthalpy = enthalpy;
  if (!boxes.cutoff.empty()) inputs.treatment.cutoff_cm1 = cutoff;
  return inputs;
}

}  // namespace korvan
