#pragma once
// A run whose species were computed at different temperatures still uses
// one of them (product 1's, or the transition state's without product 1);
// these texts say so, naming each species' temperature.

#include <optional>
#include <string>
#include <string_view>

#include "core/engine/species_checks.h"

namespace korvan {

class Ejecucion;

inline constexpr std::string_view TEMPERATURE_MISMATCH_TITLE = "Temperature mismatch";

// "Temperature mismatch" and "the species were computed at different
// temperatures (React-1 298.15 K, Transition state 310 K, Product-1
// 298.15 K); the run uses Product-1's, 298.15 K": what `run` and `batch`
// print on stderr. None when every loaded species has the same temperature.
std::optional<CheckFailure> temperature_mismatch_note(const Ejecucion& record);

// The text of the window's "Temperature mismatch" box: the same facts, and
// where every species is evaluated at each temperature.
std::optional<std::string> temperature_mismatch_message(const Ejecucion& record);

}  // namespace korvan
