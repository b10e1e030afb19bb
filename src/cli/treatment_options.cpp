#include "cli/treatment_options.h"

#include <CLI/CLI.hpp>
#include <cmath>

#include "cli/choice_check.h"
#include "cli/number_options.h"
#include "core/thermo/treatment_names.h"

namespace korvan {

void add_treatment_options(CLI::App& command, TreatmentOptions& options) {
  command.add_option("--scale", options.scale, "Frequency scale factor (default 1)")
      ->transform(decimal_number_check())
      ->type_name("S");
  with_choices(command.add_option("--qs", options.qs, "Quasi-harmonic entropy (default none)"),
               ENTROPY_TREATMENT_NAMES);
  with_choices(command.add_option("--qh", options.qh, "Quasi-harmonic enthalpy (default none)"),
               ENTHALPY_TREATMENT_NAMES);
  command.add_option("--cutoff", options.cutoff, "Quasi-harmonic cutoff, cm-1 (default 100)")
      ->transform(decimal_number_check())
      ->type_name("CM1");
}

std::optional<std::string> positive_number_error(const char* option, double value) {
  if (std::isfinite(value) && value > 0) return std::nullopt;
  return std::string(option) + ": must be a finite number greater than 0";
}

std::optional<std::string> treatment_options_error(const TreatmentOptions& options) {
  if (auto error = positive_number_error("--scale", options.scale)) return error;
  return positive_number_error("--cutoff", options.cutoff);
}

VibrationalTreatment vibrational_treatment(const TreatmentOptions& options) {
  VibrationalTreatment treatment;
  treatment.frequency_scale = options.scale;
  treatment.entropy = entropy_treatment_from_name(options.qs).value_or(QuasiHarmonicEntropy::None);
  treatment.enthalpy = enthalpy_treatment_from_name(options.qh).value_or(QuasiHarmonicEnthalpy::None);
  treatment.cutoff_cm1 = options.cutoff;
  return treatment;
}

}  // namespace korvan
