#include "core/gaussian/number_pattern.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/text/decimal_exponent.h"

namespace korvan {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::size_t digits_end(std::string_view s, std::size_t pos) {
  while (pos < s.size() && is_digit(s[pos])) ++pos;
  return pos;
}

constexpr std::size_t NO_MATCH = std::string_view::npos;

// The end of the match that starts at `start`, or NO_MATCH.
//
// The pattern is S? D* P? D* E? D* X? D+ (sign, digits, point, digits, "e",
// digits, "d", digits). Walked greedily, the walk succeeds when the "d" is
// taken and digits follow it. Otherwise backtracking can only give back
// digits: the first path that succeeds gives the last digit of the latest
// non-empty digit run to the final D+, so the match ends where that run
// ends; with no digit on the walk there is no match. The property test
// checks this against std::regex.
std::size_t match_end(std::string_view s, std::size_t start) {
  std::size_t pos = start;
  std::size_t last_run_end = NO_MATCH;
  auto optional_char = [&](char c) {
    if (pos < s.size() && s[pos] == c) ++pos;
  };
  auto digit_run = [&] {
    const std::size_t end = digits_end(s, pos);
    if (end > pos) last_run_end = end;
    pos = end;
  };
  if (pos < s.size() && (s[pos] == '-' || s[pos] == '+')) ++pos;
  digit_run();
  optional_char('.');
  digit_run();
  optional_char('e');
  digit_run();
  if (pos < s.size() && s[pos] == 'd') {
    const std::size_t end = digits_end(s, pos + 1);
    if (end > pos + 1) return end;
  }
  return last_run_end;
}

bool may_start_number(char c) { return is_digit(c) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'd'; }

}  // namespace

std::optional<NumberMatch> find_number(std::string_view line, std::size_t from) {
  for (std::size_t start = from; start < line.size(); ++start) {
    if (!may_start_number(line[start])) continue;
    const std::size_t end = match_end(line, start);
    if (end != NO_MATCH) return NumberMatch{start, end};
  }
  return std::nullopt;
}

std::vector<std::string> all_numbers(std::string_view line) {
  std::vector<std::string> numbers;
  std::size_t from = 0;
  while (auto match = find_number(line, from)) {
    numbers.emplace_back(line.substr(match->begin, match->end - match->begin));
    from = match->end;
  }
  return numbers;
}

namespace {

// The decimal syntax: sign, digits with at most one point (one digit at
// least), optional "e" and digits. Every text of it is one that
// std::from_chars reads whole, so that the syntax alone decides whether
// parse_decimal gives a value.
struct DecimalSyntax {
  bool negative = false;
  std::size_t mantissa_begin = 0;
  std::size_t mantissa_end = 0;
  long long exponent = 0;  // saturated
};

std::optional<DecimalSyntax> decimal_syntax(std::string_view text) {
  DecimalSyntax syntax;
  std::size_t pos = 0;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) syntax.negative = text[pos++] == '-';
  syntax.mantissa_begin = pos;
  std::size_t mantissa_digits = 0;
  bool point = false;
  for (; pos < text.size(); ++pos) {
    if (is_digit(text[pos])) {
      ++mantissa_digits;
    } else if (text[pos] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  syntax.mantissa_end = pos;
  if (pos < text.size() && text[pos] == 'e') {
    std::size_t exp_begin = ++pos;
    while (pos < text.size() && is_digit(text[pos])) ++pos;
    if (pos == exp_begin) return std::nullopt;
    // A huge exponent saturates: the value is infinite or zero either way.
    for (std::size_t i = exp_begin; i < pos; ++i)
      syntax.exponent = std::min(syntax.exponent * 10 + (text[i] - '0'), 100000LL);
  }
  if (mantissa_digits == 0 || pos != text.size()) return std::nullopt;
  return syntax;
}

}  // namespace

std::optional<double> parse_decimal(std::string_view text) {
  const std::optional<DecimalSyntax> syntax = decimal_syntax(text);
  if (!syntax) return std::nullopt;
  double value = 0.0;
  std::string_view body = text.substr(syntax->mantissa_begin);
  auto [ptr, error] = std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    // The decimal exponent of the leading non-zero digit decides overflow or underflow.
    const long long leading = leading_digit_exponent(
        text.substr(syntax->mantissa_begin, syntax->mantissa_end - syntax->mantissa_begin), syntax->exponent);
    value = leading > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (error != std::errc() || ptr != body.data() + body.size()) {
    return std::nullopt;
  }
  return syntax->negative ? -value : value;
}

bool is_decimal(std::string_view text) { return decimal_syntax(text).has_value(); }

std::optional<long long> parse_whole(std::string_view text) {
  std::size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
  if (pos == text.size()) return std::nullopt;
  unsigned long long magnitude = 0;
  auto [ptr, error] = std::from_chars(text.data() + pos, text.data() + text.size(), magnitude);
  if (error != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  constexpr auto max = static_cast<unsigned long long>(std::numeric_limits<long long>::max());
  if (magnitude > max + (negative ? 1 : 0)) return std::nullopt;
  if (negative)
    return magnitude == max + 1 ? std::numeric_limits<long long>::min() : -static_cast<long long>(magnitude);
  return static_cast<long long>(magnitude);
}

bool is_whole(std::string_view text) {
  const std::size_t sign = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
  const std::size_t digits = text.size() - sign;
  // Up to 18 digits always fit in 64 bits; a longer text is converted to tell.
  if (digits == 0 || digits > 18) return digits > 0 && parse_whole(text).has_value();
  for (std::size_t i = sign; i < text.size(); ++i)
    if (!is_digit(text[i])) return false;
  return true;
}

}  // namespace korvan
