#pragma once
// The treatment of the vibrations that each species gets: its file's own
// (Gaussian harmonic; ORCA Grimme's quasi-RRHO entropy at the reference
// frequency it used), with every part the user chose put over it. A part
// chosen wins for every species; a part not chosen is each file's own, so
// that by default Korvan's thermochemistry reproduces what the files print.

#include <optional>
#include <string_view>

#include "core/thermo/thermo_input.h"
#include "core/thermo/thermochemistry.h"

namespace korvan {

// What the help of every command that takes the options says of them.
inline constexpr std::string_view TREATMENT_CHOICE_HELP =
    "Thermochemistry treatment: by default each file gets its own program's (Gaussian harmonic; ORCA Grimme's "
    "quasi-RRHO entropy at the reference frequency it prints, else 100 cm-1), so that Korvan reproduces the "
    "printed G. Each of --scale, --qs, --qh and --cutoff that is given holds for every file: --qs none is "
    "harmonic everywhere, --qs grimme is Grimme's entropy for the Gaussian files too.";

struct TreatmentChoice {
  std::optional<double> frequency_scale;
  std::optional<QuasiHarmonicEntropy> entropy;
  std::optional<QuasiHarmonicEnthalpy> enthalpy;
  std::optional<double> cutoff_cm1;

  // Every part chosen: the same treatment for every species.
  static TreatmentChoice every_part(const VibrationalTreatment& treatment) {
    return {treatment.frequency_scale, treatment.entropy, treatment.enthalpy, treatment.cutoff_cm1};
  }
};

// What the file's own thermochemistry did: harmonic at scale 1, or Grimme's
// entropy with the file's reference frequency.
VibrationalTreatment file_treatment(const ThermoInput& input);

// The file's own treatment with each chosen part in its place. A chosen
// entropy or enthalpy without a chosen cutoff keeps the file's reference
// frequency (100 cm^-1 for a harmonic file).
VibrationalTreatment chosen_treatment(const ThermoInput& input, const TreatmentChoice& choice);

}  // namespace korvan
