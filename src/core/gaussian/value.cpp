#include "core/gaussian/value.h"

#include <cmath>

namespace korvan {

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
