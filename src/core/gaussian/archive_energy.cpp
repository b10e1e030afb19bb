#include "core/gaussian/archive_energy.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <string>

namespace korvan {
namespace {

// The last number of a field's value: "-74.96" or "-1.0,-1.1,-1.2".
std::optional<double> last_value(std::string_view value) {
  const std::size_t comma = value.rfind(',');
  if (comma != std::string_view::npos) value = value.substr(comma + 1);
  double number = 0.0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

std::optional<ReportedEnergy> highest_archive_energy(std::string_view archive) {
  constexpr std::size_t LEVELS = std::size(ARCHIVE_ENERGY_LEVELS);
  std::optional<double> found[LEVELS];
  std::size_t start = 0;
  while (start <= archive.size()) {
    std::size_t end = archive.find('\\', start);
    if (end == std::string_view::npos) end = archive.size();
    const std::string_view field = archive.substr(start, end - start);
    const std::size_t equals = field.find('=');
    if (equals != std::string_view::npos)
      for (std::size_t level = 0; level < LEVELS; ++level)
        if (field.substr(0, equals) == ARCHIVE_ENERGY_LEVELS[level])
          if (const std::optional<double> value = last_value(field.substr(equals + 1))) found[level] = value;
    start = end + 1;
  }
  for (std::size_t level = 0; level < LEVELS; ++level)
    if (found[level]) return ReportedEnergy{std::string(ARCHIVE_ENERGY_LEVELS[level]), *found[level]};
  return std::nullopt;
}

}  // namespace korvan
