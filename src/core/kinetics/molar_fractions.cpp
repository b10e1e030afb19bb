#include "core/kinetics/molar_fractions.h"

#include <algorithm>
#include <cmath>

#include "core/format/number_format.h"
#include "core/text/decimal_number.h"
#include "core/text/trim.h"

namespace korvan {
namespace {

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::optional<double> read_finite(std::string_view text) { return parse_decimal_number(text); }

// Digits after the decimal point of a plain decimal ("0.25": 2); none for an
// exponent form, whose decimals say nothing about the intended rounding.
std::optional<int> written_decimals(std::string_view text) {
  if (text.find_first_of("eE") != std::string_view::npos) return std::nullopt;
  text = trim_blanks(text);
  const std::size_t point = text.find('.');
  if (point == std::string_view::npos) return 0;
  return static_cast<int>(text.size() - 1 - point);
}

// The double nearest to `value` rounded to `decimals` decimals: an integer
// count over an exact power of ten is one correctly rounded division.
double round_to_decimals(double value, std::optional<int> decimals) {
  if (!decimals || *decimals > 15) return value;
  const double scale = std::pow(10.0, *decimals);
  const double scaled = std::round(value * scale);
  if (std::fabs(scaled) >= 9007199254740992.0) return value;  // 2^53: no longer an exact count
  return scaled / scale;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

}  // namespace

std::vector<double> molar_fractions(const std::vector<double>& pka, double ph) {
  // Terms are kept as log10 relative to the fully protonated form. Inputs far
  // beyond any chemistry (|x| > 1e150) are scaled down first so that i pH and
  // the pKa sums stay finite; the differences are scaled back at the end.
  double scale = std::fabs(ph);
  for (double value : pka) scale = std::max(scale, std::fabs(value));
  scale = scale > 1e150 ? scale : 1.0;
  std::vector<double> log_terms(pka.size() + 1, 0.0);
  double pka_sum = 0.0;
  for (std::size_t i = 1; i <= pka.size(); ++i) {
    pka_sum += pka[i - 1] / scale;
    log_terms[i] = static_cast<double>(i) * (ph / scale) - pka_sum;
  }
  const double largest = *std::max_element(log_terms.begin(), log_terms.end());
  std::vector<double> fractions(log_terms.size());
  double total = 0.0;
  for (std::size_t i = 0; i < log_terms.size(); ++i) {
    // The largest term becomes 1, so the total lies in [1, n + 1].
    fractions[i] = std::pow(10.0, (log_terms[i] - largest) * scale);
    total += fractions[i];
  }
  for (double& fraction : fractions) fraction /= total;
  return fractions;
}

PkaReading read_pka_list(std::string_view text) {
  PkaReading reading;
  for (std::string_view part : split(text, ',')) {
    const std::optional<double> value = read_finite(part);
    if (!value) {
      reading.problem = quoted(part) + " is not a finite number";
      return reading;
    }
    if (!reading.values.empty() && *value < reading.values.back()) {
      reading.problem =
          "the pKa values must be ascending, first dissociation first: " + std::string(trim_blanks(part)) +
          " follows " + format_general6(reading.values.back());
      return reading;
    }
    reading.values.push_back(*value);
  }
  return reading;
}

PhReading read_ph_values(std::string_view text) {
  PhReading reading;
  const std::vector<std::string_view> parts = split(text, ':');
  if (parts.size() != 1 && parts.size() != 3) {
    reading.problem = quoted(text) + " is neither a pH nor a range FROM:TO:STEP";
    return reading;
  }
  std::vector<double> numbers;
  for (std::string_view part : parts) {
    const std::optional<double> value = read_finite(part);
    if (!value) {
      reading.problem = quoted(part) + " is not a finite number";
      return reading;
    }
    numbers.push_back(*value);
  }
  if (parts.size() == 1) {
    reading.values = numbers;
    return reading;
  }
  reading.is_range = true;
  const double from = numbers[0], to = numbers[1], step = numbers[2];
  if (step == 0.0 || (to - from) / step < 0.0) {
    reading.problem =
        "the step " + quoted(parts[2]) + " does not lead from " + quoted(parts[0]) + " to " + quoted(parts[1]);
    return reading;
  }
  // A whole number of steps that reaches TO up to rounding counts TO in.
  const double steps = std::floor((to - from) / step * (1.0 + 1e-12) + 1e-9);
  if (!(steps < static_cast<double>(MAX_PH_VALUES))) {
    reading.problem = "the range " + quoted(text) + " has more than " + std::to_string(MAX_PH_VALUES) + " values";
    return reading;
  }
  const std::optional<int> from_decimals = written_decimals(parts[0]);
  const std::optional<int> step_decimals = written_decimals(parts[2]);
  std::optional<int> decimals;
  if (from_decimals && step_decimals) decimals = std::max(*from_decimals, *step_decimals);
  const auto count = static_cast<std::size_t>(steps) + 1;
  reading.values.reserve(count);
  for (std::size_t i = 0; i < count; ++i)
    reading.values.push_back(round_to_decimals(from + static_cast<double>(i) * step, decimals));
  return reading;
}

std::vector<std::string> protonation_state_names(std::size_t pka_count) {
  std::vector<std::string> names;
  for (std::size_t removed = 0; removed <= pka_count; ++removed) {
    const std::size_t hydrogens = pka_count - removed;
    std::string name = hydrogens == 0 ? "" : hydrogens == 1 ? "H" : "H" + std::to_string(hydrogens);
    name += "A";
    if (removed == 1) name += "-";
    if (removed > 1) name += std::to_string(removed) + "-";
    names.push_back(std::move(name));
  }
  return names;
}

}  // namespace korvan
