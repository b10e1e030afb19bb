#pragma once
// The names the quasi-harmonic treatments go by in options, menus and texts.

#include <optional>
#include <string_view>

#include "core/thermo/thermochemistry.h"

namespace korvan {

// "none", "grimme", "truhlar".
std::string_view entropy_treatment_name(QuasiHarmonicEntropy treatment);
std::optional<QuasiHarmonicEntropy> entropy_treatment_from_name(std::string_view name);

// "none", "head-gordon".
std::string_view enthalpy_treatment_name(QuasiHarmonicEnthalpy treatment);
std::optional<QuasiHarmonicEnthalpy> enthalpy_treatment_from_name(std::string_view name);

}  // namespace korvan
