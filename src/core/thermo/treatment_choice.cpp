#include "core/thermo/treatment_choice.h"

namespace korvan {

VibrationalTreatment file_treatment(const ThermoInput& input) {
  VibrationalTreatment treatment;
  if (input.grimme_entropy_reference_cm1) {
    treatment.entropy = QuasiHarmonicEntropy::Grimme;
    treatment.cutoff_cm1 = *input.grimme_entropy_reference_cm1;
  }
  return treatment;
}

VibrationalTreatment chosen_treatment(const ThermoInput& input, const TreatmentChoice& choice) {
  VibrationalTreatment treatment = file_treatment(input);
  if (choice.frequency_scale) treatment.frequency_scale = *choice.frequency_scale;
  if (choice.entropy) treatment.entropy = *choice.entropy;
  if (choice.enthalpy) treatment.enthalpy = *choice.enthalpy;
  if (choice.cutoff_cm1) treatment.cutoff_cm1 = *choice.cutoff_cm1;
  return treatment;
}

}  // namespace korvan
