#include "core/scan/temperature_range.h"

#include <cmath>
#include <optional>

#include "core/engine/species_checks.h"
#include "core/format/number_format.h"
#include "core/text/decimal_number.h"

namespace korvan {
namespace {

TemperatureList failure(std::string reason) { return {{}, std::move(reason)}; }

std::string too_many(double count) { return "more than 10,000 temperatures (" + format_general6(count) + ")"; }

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// One number of the text; the error names the part that is not one.
std::optional<double> read_number(std::string_view part, std::string& error) {
  const std::optional<double> number = parse_decimal_number(part);
  if (!number) error = "not a number: \"" + std::string(part) + "\"";
  return number;
}

}  // namespace

TemperatureList temperature_steps(double from, double to, double step) {
  if (!std::isfinite(from) || !std::isfinite(to) || !std::isfinite(step)) return failure("not a finite number");
  if (from > to)
    return failure("FROM (" + format_general6(from) + " K) is greater than TO (" + format_general6(to) + " K)");
  if (step <= 0) return failure("STEP (" + format_general6(step) + " K) must be greater than 0");
  if (from <= 0) return failure("temperatures must be greater than 0 K (FROM is " + format_general6(from) + " K)");

  // A range that ends on TO up to rounding keeps TO: 250:400:10 ends at 400.
  const double steps = std::floor((to - from) / step + 1e-9);
  if (steps + 1 > static_cast<double>(MAX_SCAN_TEMPERATURES)) return failure(too_many(steps + 1));

  TemperatureList list;
  const auto count = static_cast<std::size_t>(steps) + 1;
  list.kelvin.reserve(count);
  for (std::size_t i = 0; i < count; ++i) list.kelvin.push_back(from + static_cast<double>(i) * step);
  if (std::fabs(list.kelvin.back() - to) <= 1e-9 * step) list.kelvin.back() = to;
  return list;
}

TemperatureList parse_temperatures(std::string_view text) {
  std::string error;
  if (text.find(':') != std::string_view::npos) {
    const std::vector<std::string_view> parts = split(text, ':');
    if (parts.size() != 3) return failure("a range is FROM:TO:STEP, not \"" + std::string(text) + "\"");
    std::optional<double> numbers[3];
    for (std::size_t i = 0; i < 3; ++i)
      if (!(numbers[i] = read_number(parts[i], error))) return failure(error);
    return temperature_steps(*numbers[0], *numbers[1], *numbers[2]);
  }

  const std::vector<std::string_view> parts = split(text, ',');
  if (parts.size() > MAX_SCAN_TEMPERATURES) return failure(too_many(static_cast<double>(parts.size())));
  TemperatureList list;
  for (std::string_view part : parts) {
    const std::optional<double> temperature = read_number(part, error);
    if (!temperature) return failure(parts.size() == 1 && part.empty() ? "no temperatures given" : error);
    if (*temperature <= 0)
      return failure("temperatures must be greater than 0 K (" + format_general6(*temperature) + " K)");
    list.kelvin.push_back(*temperature);
  }
  return list;
}

}  // namespace korvan
