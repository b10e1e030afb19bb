#include "core/job/job_composition.h"

#include <charconv>
#include <variant>

#include "core/job/estructura.h"
#include "core/text/trim.h"

namespace korvan {

std::optional<int> job_charge(const Estructura& estructura) {
  const std::optional<TextOrInt> charge = estructura.chargeMultiplicity.Charge();
  if (!charge) return std::nullopt;
  if (const long long* number = std::get_if<long long>(&*charge)) {
    if (*number < -1000 || *number > 1000) return std::nullopt;
    return static_cast<int>(*number);
  }
  std::string_view text = trim_blanks(std::get<std::string>(*charge));
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  if (value < -1000 || value > 1000) return std::nullopt;
  return value;
}

std::optional<ElementCounts> job_element_counts(const Estructura& estructura) {
  if (!estructura.geometry) return std::nullopt;
  return element_counts(estructura.geometry->atoms);
}

std::optional<std::string> job_formula(const Estructura& estructura) {
  if (!estructura.geometry) return std::nullopt;
  return hill_formula(element_counts(estructura.geometry->atoms));
}

std::optional<PointGroup> job_point_group(const Estructura& estructura) {
  if (!estructura.geometry) return std::nullopt;
  return find_point_group(estructura.geometry->atoms);
}

}  // namespace korvan
