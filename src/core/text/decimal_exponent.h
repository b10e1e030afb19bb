#pragma once
// Where the leading digit of a decimal number stands, without converting it:
// whether a text too long or too large for a double overflows or underflows
// follows from it.

#include <string_view>

namespace korvan {

// The power of ten of the first non-zero digit of `mantissa` (digits with at
// most one point: "120" gives 2, "0.0012" gives -3, "7." gives 0), plus
// `exponent`, the number's own "e" part. 0 when every digit is zero.
long long leading_digit_exponent(std::string_view mantissa, long long exponent);

}  // namespace korvan
