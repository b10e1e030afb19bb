#include "core/job/value.h"

#include <cmath>
#include <ostream>

namespace korvan {

std::ostream& operator<<(std::ostream& out, const PackedTexts& texts) {
  out << '{';
  for (std::size_t i = 0; i < texts.size(); ++i) out << (i ? ", \"" : "\"") << texts[i] << '"';
  return out << '}';
}

bool is_nan(const Value& value) {
  const double* number = std::get_if<double>(&value);
  return number != nullptr && std::isnan(*number);
}

double as_double(const Value& value) {
  if (const double* number = std::get_if<double>(&value)) return *number;
  if (const long long* integer = std::get_if<long long>(&value)) return static_cast<double>(*integer);
  return NaN;
}

}  // namespace korvan
