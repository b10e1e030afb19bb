#include "core/text/decimal_number.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/text/decimal_exponent.h"
#include "core/text/trim.h"

namespace korvan {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// [+-] digits [. digits] [(e|E) [+-] digits], with digits on at least one
// side of the point. Gives the decimal exponent of the leading digit, or none
// when the text is not of that form. Words such as inf and nan are not.
std::optional<long long> decimal_magnitude(std::string_view text) {
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  const std::size_t mantissa_begin = at;
  long long digits = 0;
  for (; at < text.size() && is_digit(text[at]); ++at) ++digits;
  if (at < text.size() && text[at] == '.') {
    ++at;
    for (; at < text.size() && is_digit(text[at]); ++at) ++digits;
  }
  if (digits == 0) return std::nullopt;
  const std::string_view mantissa = text.substr(mantissa_begin, at - mantissa_begin);
  long long exponent = 0;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    const std::size_t exponent_start = at;
    for (; at < text.size() && is_digit(text[at]); ++at)
      if (exponent < 100000) exponent = exponent * 10 + (text[at] - '0');
    if (at == exponent_start) return std::nullopt;
    if (negative) exponent = -exponent;
  }
  if (at != text.size()) return std::nullopt;
  return leading_digit_exponent(mantissa, exponent);
}

}  // namespace

std::optional<double> parse_decimal_number(std::string_view text) {
  text = trim_blanks(text);
  const std::optional<long long> magnitude = decimal_magnitude(text);
  if (!magnitude) return std::nullopt;
  const bool negative = text.front() == '-';
  if (text.front() == '+' || text.front() == '-') text.remove_prefix(1);
  double value = 0.0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    if (*magnitude > 0) return std::nullopt;  // beyond the double range: not a finite number
    value = 0.0;                              // below the smallest subnormal
  } else if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

}  // namespace korvan
