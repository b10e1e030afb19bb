#include "core/text/decimal_exponent.h"

namespace korvan {

long long leading_digit_exponent(std::string_view mantissa, long long exponent) {
  long long integer_digits = 0;     // from the first non-zero digit to the point
  long long zeros_after_point = 0;  // before the first non-zero digit
  bool seen_point = false;
  bool seen_nonzero = false;
  for (const char c : mantissa) {
    if (c == '.') {
      seen_point = true;
      continue;
    }
    if (c != '0') seen_nonzero = true;
    if (!seen_point) {
      if (seen_nonzero) ++integer_digits;
    } else if (!seen_nonzero) {
      ++zeros_after_point;
    }
  }
  if (!seen_nonzero) return 0;
  return (integer_digits > 0 ? integer_digits - 1 : -(zeros_after_point + 1)) + exponent;
}

}  // namespace korvan
