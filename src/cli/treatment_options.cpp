#include "cli/treatment_options.h"

#include <CLI/CLI.hpp>
#include <cmath>

#include "cli/choice_check.h"
#include "cli/number_options.h"
#include "core/thermo/treatment_names.h"

namespace korvan {

void add_treatment_options(CLI::App& command, TreatmentOptions& options) {
  command.add_option("--scale", options.scale, "Frequency scale factor for every file (default 1)")
      ->transform(decimal_number_check())
      ->type_name("S");
  with_choices(
      command.add_option("--qs", options.qs,
                         "Quasi-harmonic entropy for every file (default each file's own: Gaussian none, ORCA grimme)"),
      ENTROPY_TREATMENT_NAMES);
  with_choices(command.add_option("--qh", options.qh, "Quasi-harmonic enthalpy for every file (default none)"),
               ENTHALPY_TREATMENT_NAMES);
  command
      .add_option("--cutoff", options.cutoff,
                  "Quasi-harmonic cutoff, cm-1, for every file (default each file's own: the reference frequency "
                  "ORCA prints, else 100)")
      ->transform(decimal_number_check())
      ->type_name("CM1");
  command.footer(std::string(TREATMENT_CHOICE_HELP));
}

std::optional<std::string> positive_number_error(const char* option, double value) {
  if (std::isfinite(value) && value > 0) return std::nullopt;
  return std::string(option) + ": must be a finite number greater than 0";
}

std::optional<std::string> treatment_options_error(const TreatmentOptions& options) {
  if (options.scale)
    if (auto error = positive_number_error("--scale", *options.scale)) return error;
  if (options.cutoff) return positive_number_error("--cutoff", *options.cutoff);
  return std::nullopt;
}

TreatmentChoice treatment_choice(const TreatmentOptions& options) {
  TreatmentChoice choice;
  choice.frequency_scale = options.scale;
  if (options.qs) choice.entropy = entropy_treatment_from_name(*options.qs);
  if (options.qh) choice.enthalpy = enthalpy_treatment_from_name(*options.qh);
  choice.cutoff_cm1 = options.cutoff;
  return choice;
}

VibrationalTreatment vibrational_treatment(const TreatmentOptions& options) {
  return chosen_treatment(ThermoInput{}, treatment_choice(options));
}

}  // namespace korvan
