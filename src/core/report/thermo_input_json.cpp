#include "core/report/thermo_input_json.h"

#include <cmath>

#include "core/report/json_number.h"

namespace korvan {
namespace {

using Json = nlohmann::ordered_json;

// JSON has no NaN or infinity: such a value prints as null.

template <typename T>
Json optional_json(const std::optional<T>& value) {
  if (!value) return nullptr;
  if constexpr (std::is_floating_point_v<T>)
    return json_number_or_null(*value);
  else
    return *value;
}

Json numbers_json(const std::vector<double>& values) {
  Json list = Json::array();
  for (double value : values) list.push_back(json_number_or_null(value));
  return list;
}

}  // namespace

Json thermo_input_json(const std::optional<ThermoInput>& input, const std::optional<PointGroup>& point_group) {
  if (!input) return nullptr;
  return Json{{"frequencies", numbers_json(input->frequencies_cm1)},
              {"temperature", optional_json(input->temperature_K)},
              {"pressure", optional_json(input->pressure_atm)},
              {"mass", optional_json(input->mass_amu)},
              {"atoms", optional_json(input->atom_count)},
              {"symmetry_number", optional_json(input->symmetry_number)},
              {"rotational_temperatures", numbers_json(input->rotational_temperatures_K)},
              {"rotational_constants", numbers_json(input->rotational_constants_GHz)},
              {"multiplicity", optional_json(input->multiplicity)},
              {"electronic_energy", optional_json(input->electronic_energy_hartree)},
              {"point_group", point_group ? Json(point_group->name) : Json(nullptr)},
              {"geometry_symmetry_number", point_group ? Json(point_group->symmetry_number) : Json(nullptr)}};
}

}  // namespace korvan
