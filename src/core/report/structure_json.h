#pragma once
// A structure as JSON for `korvan-cli inspect --json`.

#include <nlohmann/json.hpp>

namespace korvan {

class Estructura;

// The nineteen fields in table order, each {"found", "active", "line", "value"},
// then "formula" (Hill order), "charge", "geometry" ([[Z, x, y, z], ...] in Å;
// each null when the job printed none) and "thermo_input" (null for a job
// without a frequency calculation).
nlohmann::ordered_json structure_json(const Estructura& estructura);

}  // namespace korvan
