#include "support/reader/structure_digest.h"

#include <cstdio>
#include <type_traits>

#include "core/gaussian/read_log_gaussian.h"

namespace korvan::testing_support {
namespace {

std::string exact(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%a", value);
  return text;
}

std::string text_or_int(const TextOrInt& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return "'" + *text + "'";
  return std::to_string(std::get<long long>(value));
}

std::string value_text(const Value& value) {
  return std::visit(
      [](const auto& held) -> std::string {
        using T = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<T, double>)
          return "d:" + exact(held);
        else if constexpr (std::is_same_v<T, long long>)
          return "i:" + std::to_string(held);
        else if constexpr (std::is_same_v<T, std::string>)
          return "s:'" + held + "'";
        else if constexpr (std::is_same_v<T, bool>)
          return held ? "b:true" : "b:false";
        else if constexpr (std::is_same_v<T, NoValue>)
          return "none";
        else if constexpr (std::is_same_v<T, CM>)
          return "cm:" + text_or_int(held.Charge) + "," + text_or_int(held.Multiplicity);
        else {
          std::string text = "orb:";
          for (const auto& set : held) {
            for (const auto* list : {&set->A, &set->AL, &set->B, &set->BL}) {
              text += "[";
              for (const auto number : *list) (text += number) += " ";
              text += "]";
            }
          }
          return text;
        }
      },
      value);
}

template <typename T>
std::string optional_text(const std::optional<T>& value) {
  if (!value) return "-";
  if constexpr (std::is_floating_point_v<T>)
    return exact(*value);
  else
    return std::to_string(*value);
}

std::string thermo_input_text(const std::optional<ThermoInput>& input) {
  if (!input) return "none";
  std::string text = "freq[";
  for (double value : input->frequencies_cm1) text += exact(value) + " ";
  text += "] rot[";
  for (double value : input->rotational_temperatures_K) text += exact(value) + " ";
  text += "] ghz[";
  for (double value : input->rotational_constants_GHz) text += exact(value) + " ";
  return text + "] T " + optional_text(input->temperature_K) + " p " + optional_text(input->pressure_atm) + " m " +
         optional_text(input->mass_amu) + " atoms " + optional_text(input->atom_count) + " sigma " +
         optional_text(input->symmetry_number) + " mult " + optional_text(input->multiplicity) + " E " +
         optional_text(input->electronic_energy_hartree);
}

}  // namespace

std::string digest_of(long long lines, const std::vector<std::shared_ptr<Estructura>>& estructuras) {
  std::string text = "lines " + std::to_string(lines) + "\n";
  for (const auto& estructura : estructuras) {
    text += "job\n";
    for (std::size_t i = 0; i < Estructura::FIELD_NAMES.size(); ++i) {
      const AtributoGeneric& atributo = *estructura->Atributos()[i];
      text += std::string(Estructura::FIELD_NAMES[i]) + (atributo.found() ? " found" : " -") +
              (atributo.active() ? " active" : " done") + " line " +
              (atributo.line_num() ? std::to_string(*atributo.line_num()) : "nan") + " " +
              value_text(atributo.getValue()) + "\n";
    }
    text += "thermoInput " + thermo_input_text(estructura->thermoInput.input()) + "\n";
  }
  return text;
}

namespace {

std::string structures_text(const read_log_gaussian& reader) {
  return digest_of(reader.lines_read(), reader.Estructuras);
}

}  // namespace

std::string digest_of_text(const std::string& name, std::string_view text) {
  try {
    return structures_text(read_log_gaussian::from_text(name, text));
  } catch (const ReadError& error) {
    return std::string("error: ") + error.what();
  }
}

std::string digest_of_file(const std::string& path) {
  try {
    return structures_text(read_log_gaussian(path));
  } catch (const ReadError& error) {
    return std::string("error: ") + error.what();
  }
}

}  // namespace korvan::testing_support
