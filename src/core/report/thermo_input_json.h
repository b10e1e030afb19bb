#pragma once
// A job's thermochemistry input as JSON, the "thermo_input" of
// `korvan-cli inspect --json`.

#include <nlohmann/json.hpp>
#include <optional>

#include "core/molecule/point_group.h"
#include "core/thermo/thermo_input.h"

namespace korvan {

// {"frequencies", "temperature", "pressure", "mass", "atoms", "symmetry_number",
//  "rotational_temperatures", "rotational_constants" (GHz), "multiplicity",
//  "electronic_energy", "point_group", "geometry_symmetry_number"}; a value
// the file did not print is null, and so are the last two without a
// geometry. No input: null.
nlohmann::ordered_json thermo_input_json(const std::optional<ThermoInput>& input,
                                         const std::optional<PointGroup>& point_group);

}  // namespace korvan
