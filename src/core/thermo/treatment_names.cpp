#include "core/thermo/treatment_names.h"

namespace korvan {

std::string_view entropy_treatment_name(QuasiHarmonicEntropy treatment) {
  return ENTROPY_TREATMENT_NAMES.at(static_cast<std::size_t>(treatment));
}

std::optional<QuasiHarmonicEntropy> entropy_treatment_from_name(std::string_view name) {
  for (auto treatment : {QuasiHarmonicEntropy::None, QuasiHarmonicEntropy::Grimme, QuasiHarmonicEntropy::Truhlar})
    if (name == entropy_treatment_name(treatment)) return treatment;
  return std::nullopt;
}

std::string_view enthalpy_treatment_name(QuasiHarmonicEnthalpy treatment) {
  return ENTHALPY_TREATMENT_NAMES.at(static_cast<std::size_t>(treatment));
}

std::optional<QuasiHarmonicEnthalpy> enthalpy_treatment_from_name(std::string_view name) {
  for (auto treatment : {QuasiHarmonicEnthalpy::None, QuasiHarmonicEnthalpy::HeadGordon})
    if (name == enthalpy_treatment_name(treatment)) return treatment;
  return std::nullopt;
}

}  // namespace korvan
