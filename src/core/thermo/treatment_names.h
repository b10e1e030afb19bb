#pragma once
// The names the quasi-harmonic treatments go by in options, menus and texts.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/thermo/thermochemistry.h"

namespace korvan {

// The names in the enums' order: the command-line choices, the help and the
// window's drop-downs all read them here.
inline constexpr std::array<std::string_view, 3> ENTROPY_TREATMENT_NAMES = {"none", "grimme", "truhlar"};
inline constexpr std::array<std::string_view, 2> ENTHALPY_TREATMENT_NAMES = {"none", "head-gordon"};

std::string_view entropy_treatment_name(QuasiHarmonicEntropy treatment);
std::optional<QuasiHarmonicEntropy> entropy_treatment_from_name(std::string_view name);

std::string_view enthalpy_treatment_name(QuasiHarmonicEnthalpy treatment);
std::optional<QuasiHarmonicEnthalpy> enthalpy_treatment_from_name(std::string_view name);

// "harmonic", "grimme entropy (cutoff 100 cm⁻¹)", "grimme entropy and
// head-gordon enthalpy (cutoff 100 cm⁻¹)", with ", frequencies scaled by
// 0.97" after a scale other than 1: a treatment as a note names it.
std::string treatment_description(const VibrationalTreatment& treatment);

}  // namespace korvan
