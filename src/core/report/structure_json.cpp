#include "core/report/structure_json.h"

#include <cmath>

#include "core/job/estructura.h"
#include "core/job/job_composition.h"
#include "core/report/thermo_input_json.h"

namespace korvan {
namespace {

using Json = nlohmann::ordered_json;

Json number_json(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  return value;
}

Json text_or_int_json(const TextOrInt& value) {
  if (const std::string* text = std::get_if<std::string>(&value)) return *text;
  return std::get<long long>(value);
}

Json value_json(const AtributoGeneric& atributo, const Estructura& estructura) {
  if (&atributo == &estructura.listaOrbitales) {
    const std::shared_ptr<Orbitales>& set = estructura.listaOrbitales.OrbitalactualUltimo();
    if (!set) return nullptr;
    return Json{{"A", set->A.texts()}, {"AL", set->AL.texts()}, {"B", set->B.texts()}, {"BL", set->BL.texts()}};
  }
  const Value& value = atributo.getValue();
  if (const double* number = std::get_if<double>(&value)) return number_json(*number);
  if (const long long* integer = std::get_if<long long>(&value)) return *integer;
  if (const std::string* text = std::get_if<std::string>(&value)) return *text;
  if (const bool* flag = std::get_if<bool>(&value)) return *flag;
  if (const CM* cm = std::get_if<CM>(&value))
    return Json{{"Charge", text_or_int_json(cm->Charge)}, {"Multiplicity", text_or_int_json(cm->Multiplicity)}};
  return nullptr;
}

// [[Z, x, y, z], ...] in Å; null without a geometry.
Json geometry_json(const std::optional<Geometry>& geometry) {
  if (!geometry) return nullptr;
  Json atoms = Json::array();
  for (const GeometryAtom& atom : geometry->atoms)
    atoms.push_back(Json::array({atom.atomic_number, number_json(atom.position_angstrom[0]),
                                 number_json(atom.position_angstrom[1]), number_json(atom.position_angstrom[2])}));
  return atoms;
}

template <typename T>
Json optional_json(const std::optional<T>& value) {
  return value ? Json(*value) : Json(nullptr);
}

}  // namespace

Json structure_json(const Estructura& estructura) {
  Json fields = Json::object();
  for (std::size_t i = 0; i < Estructura::FIELD_NAMES.size(); ++i) {
    const AtributoGeneric& atributo = *estructura.Atributos()[i];
    Json line = atributo.line_num() ? Json(*atributo.line_num()) : Json(nullptr);
    fields[std::string(Estructura::FIELD_NAMES[i])] = Json{{"found", atributo.found()},
                                                           {"active", atributo.active()},
                                                           {"line", line},
                                                           {"value", value_json(atributo, estructura)}};
  }
  fields["formula"] = optional_json(job_formula(estructura));
  fields["charge"] = optional_json(job_charge(estructura));
  fields["geometry"] = geometry_json(estructura.geometry);
  fields["thermo_input"] = thermo_input_json(estructura.thermoInput.input(), job_point_group(estructura));
  return fields;
}

}  // namespace korvan
