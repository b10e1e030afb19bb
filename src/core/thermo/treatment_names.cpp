#include "core/thermo/treatment_names.h"

#include "core/format/number_format.h"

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

std::string treatment_description(const VibrationalTreatment& treatment) {
  const bool entropy = treatment.entropy != QuasiHarmonicEntropy::None;
  const bool enthalpy = treatment.enthalpy != QuasiHarmonicEnthalpy::None;
  std::string text;
  if (entropy) text = std::string(entropy_treatment_name(treatment.entropy)) + " entropy";
  if (entropy && enthalpy) text += " and ";
  if (enthalpy) text += std::string(enthalpy_treatment_name(treatment.enthalpy)) + " enthalpy";
  if (entropy || enthalpy)
    text += " (cutoff " + format_general6(treatment.cutoff_cm1) + " cm⁻¹)";
  else
    text = "harmonic";
  if (treatment.frequency_scale != 1.0) text += ", frequencies scaled by " + format_general6(treatment.frequency_scale);
  return text;
}

}  // namespace korvan
