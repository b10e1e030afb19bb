#pragma once
// The thermochemistry options that `thermo`, `scan` and `run --thermo korvan`
// share: --scale, --qs, --qh, --cutoff, declared and checked in one place.
// Each one given wins for every species; each one left out is each file's
// own (Gaussian harmonic, ORCA Grimme's entropy at its reference frequency).

#include <optional>
#include <string>

#include "core/thermo/thermochemistry.h"
#include "core/thermo/treatment_choice.h"

namespace CLI {
class App;
}

namespace korvan {

struct TreatmentOptions {
  std::optional<double> scale;
  std::optional<std::string> qs;  // CLI11 checks the name
  std::optional<std::string> qh;
  std::optional<double> cutoff;
};

// The four options, and the help's footer that says how they meet each
// file's own treatment.
void add_treatment_options(CLI::App& command, TreatmentOptions& options);

// "--scale: must be a finite number greater than 0" for the first bad value; none when both are good.
std::optional<std::string> treatment_options_error(const TreatmentOptions& options);

// "{option}: must be a finite number greater than 0" unless the value is one.
std::optional<std::string> positive_number_error(const char* option, double value);

// The parts given; the options checked first.
TreatmentChoice treatment_choice(const TreatmentOptions& options);
// The engine's treatment with harmonic, scale 1 and 100 cm-1 for the parts
// left out; the options checked first.
VibrationalTreatment vibrational_treatment(const TreatmentOptions& options);

}  // namespace korvan
