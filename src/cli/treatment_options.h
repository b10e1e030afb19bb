#pragma once
// The thermochemistry options that `thermo` and `scan` share: --scale, --qs,
// --qh, --cutoff, declared and checked in one place.

#include <optional>
#include <string>

#include "core/thermo/thermochemistry.h"

namespace CLI {
class App;
}

namespace korvan {

struct TreatmentOptions {
  double scale = 1.0;
  std::string qs = "none";  // CLI11 checks the name
  std::string qh = "none";
  double cutoff = 100.0;
};

void add_treatment_options(CLI::App& command, TreatmentOptions& options);

// "--scale: must be a finite number greater than 0" for the first bad value; none when both are good.
std::optional<std::string> treatment_options_error(const TreatmentOptions& options);

// "{option}: must be a finite number greater than 0" unless the value is one.
std::optional<std::string> positive_number_error(const char* option, double value);

// The engine's treatment; the options checked first.
VibrationalTreatment vibrational_treatment(const TreatmentOptions& options);

}  // namespace korvan
