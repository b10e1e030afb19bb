#pragma once
// A structure as JSON for `korvan-cli inspect --json`.

#include <nlohmann/json.hpp>

namespace korvan {

class Estructura;

// The nineteen fields in table order, each {"found", "active", "line", "value"},
// then "thermo_input" (null for a job without a frequency calculation).
nlohmann::ordered_json structure_json(const Estructura& estructura);

}  // namespace korvan
