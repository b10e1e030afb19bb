#include "core/format/number_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace korvan {
namespace {

std::string non_finite(double value) {
  if (std::isnan(value)) return "nan";
  return value < 0 ? "-inf" : "inf";
}

std::string to_chars_text(double value, std::chars_format format, int precision) {
  // Fixed notation of the largest doubles takes some 310 characters.
  std::array<char, 400> buffer;
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
  return std::string(buffer.data(), result.ptr);
}

}  // namespace

std::string format_raw(double value) {
  if (!std::isfinite(value)) return non_finite(value);
  // Shortest round-trip digits, laid out with plain notation for decimal
  // exponents -4..15 and exponent notation otherwise. Made in place: a row
  // of a batch formats some forty numbers.
  std::array<char, 64> buffer;
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
  std::string_view scientific(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
  const bool negative = scientific.front() == '-';
  if (negative) scientific.remove_prefix(1);
  const std::size_t e_at = scientific.find('e');
  std::array<char, 32> digit_buffer;  // at most 17 significant digits
  std::size_t count = 0;
  for (char c : scientific.substr(0, e_at))
    if (c != '.') digit_buffer[count++] = c;
  const std::string_view digits(digit_buffer.data(), count);
  std::string_view exponent_text = scientific.substr(e_at + 1);
  const bool exponent_negative = exponent_text.front() == '-';
  if (exponent_text.front() == '-' || exponent_text.front() == '+') exponent_text.remove_prefix(1);
  int magnitude = 0;
  std::from_chars(exponent_text.data(), exponent_text.data() + exponent_text.size(), magnitude);
  const int exponent = exponent_negative ? -magnitude : magnitude;

  std::string text;
  text.reserve(32);
  if (negative) text += '-';
  if (exponent >= -4 && exponent < 16) {
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    if (exponent < 0) {
      text += "0.";
      text.append(static_cast<std::size_t>(-exponent - 1), '0');
      text += digits;
    } else if (whole >= digits.size()) {
      text += digits;
      text.append(whole - digits.size(), '0');
      text += ".0";
    } else {
      text += digits.substr(0, whole);
      text += '.';
      text += digits.substr(whole);
    }
    return text;
  }
  text += digits.substr(0, 1);
  if (digits.size() > 1) {
    text += '.';
    text += digits.substr(1);
  }
  text += exponent < 0 ? "e-" : "e+";
  if (magnitude < 10) text += '0';
  std::array<char, 8> magnitude_text;
  const auto end = std::to_chars(magnitude_text.data(), magnitude_text.data() + magnitude_text.size(), magnitude).ptr;
  text.append(magnitude_text.data(), end);
  return text;
}

std::string format_raw(const Value& value) {
  if (const double* number = std::get_if<double>(&value)) return format_raw(*number);
  if (const long long* integer = std::get_if<long long>(&value)) return std::to_string(*integer);
  if (const std::string* text = std::get_if<std::string>(&value)) return *text;
  if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
  return "None";
}

std::string format_round2(double value) {
  if (!std::isfinite(value)) return non_finite(value);
  // to_chars rounds the exact binary value; reading the two-decimal text
  // back gives the double nearest to the rounded decimal.
  std::array<char, 400> fixed;
  const auto end = std::to_chars(fixed.data(), fixed.data() + fixed.size(), value, std::chars_format::fixed, 2).ptr;
  double rounded = 0.0;
  std::from_chars(fixed.data(), end, rounded);
  return format_raw(rounded);
}

std::string format_sci2(double value) { return format_sci(value, 2); }

std::string format_sci(double value, int decimals) {
  if (!std::isfinite(value)) return non_finite(value);
  return to_chars_text(value, std::chars_format::scientific, decimals);
}

std::string format_general6(double value) {
  if (!std::isfinite(value)) return non_finite(value);
  return to_chars_text(value, std::chars_format::general, 6);
}

std::string format_general6(const Value& value) {
  if (const double* number = std::get_if<double>(&value)) return format_general6(*number);
  if (const long long* integer = std::get_if<long long>(&value)) return format_general6(static_cast<double>(*integer));
  return format_raw(value);
}

std::string format_fixed6(double value) { return format_fixed(value, 6); }

std::string format_fixed(double value, int decimals) {
  if (!std::isfinite(value)) return non_finite(value);
  return to_chars_text(value, std::chars_format::fixed, decimals);
}

std::string format_fixed2(double value) { return format_fixed(value, 2); }

}  // namespace korvan
