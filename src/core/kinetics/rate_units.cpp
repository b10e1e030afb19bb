#include "core/kinetics/rate_units.h"

#include <cstdlib>

namespace korvan {
namespace {

// "", "2", "-1": the exponent written after a unit, none for 1.
std::string exponent(int power) { return power == 1 ? std::string() : std::to_string(power); }

std::string superscript(int power) {
  static constexpr std::array<std::string_view, 10> DIGITS = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  if (power == 1) return "";
  std::string text = power < 0 ? "⁻" : "";
  for (char digit : std::to_string(std::abs(power))) text += DIGITS[static_cast<std::size_t>(digit - '0')];
  return text;
}

// A concentration to `power` (not 0), each unit with its exponent written
// by `write`: "M-1", "cm3 molecule-1" for -1, "molecule cm-3" for 1.
template <class Write>
std::string concentration_power(int power, RateUnits units, Write write) {
  if (units == RateUnits::molar) return "M" + write(power);
  if (power < 0) return "cm" + write(-3 * power) + " molecule" + write(power);
  return "molecule" + write(power) + " cm" + write(-3 * power);
}

}  // namespace

std::optional<RateUnits> rate_units_named(std::string_view name) {
  for (std::size_t i = 0; i < RATE_UNITS_NAMES.size(); ++i)
    if (name == RATE_UNITS_NAMES[i]) return static_cast<RateUnits>(i);
  return std::nullopt;
}

double concentration_power_in(double value, int power, RateUnits units) {
  if (units == RateUnits::molar) return value;
  for (int i = 0; i < power; ++i) value *= MOLECULES_PER_CM3_PER_MOLAR;
  for (int i = 0; i > power; --i) value /= MOLECULES_PER_CM3_PER_MOLAR;
  return value;
}

double rate_in(double rate, int reactant_count, RateUnits units) {
  return concentration_power_in(rate, 1 - reactant_count, units);
}

std::string rate_units_text(int reactant_count, RateUnits units) {
  if (reactant_count <= 1) return "s-1";
  return concentration_power(1 - reactant_count, units, exponent) + " s-1";
}

std::string rate_units_symbol(int reactant_count, RateUnits units) {
  if (reactant_count <= 1) return "s⁻¹";
  return concentration_power(1 - reactant_count, units, superscript) + " s⁻¹";
}

std::string concentration_power_text(int power, RateUnits units) {
  if (power == 0) return "1";
  return concentration_power(power, units, exponent);
}

std::string concentration_power_symbol(int power, RateUnits units) {
  if (power == 0) return "1";
  return concentration_power(power, units, superscript);
}

}  // namespace korvan
