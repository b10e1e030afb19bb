#include "core/orca/orca_text.h"

#include <charconv>
#include <cmath>

#include "core/text/trim.h"

namespace korvan::orca {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

std::string_view without_line_end(std::string_view line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  return line;
}

std::string_view trimmed(std::string_view line) { return trim_blanks(line); }

std::string_view next_word(std::string_view& rest) {
  std::size_t begin = 0;
  while (begin < rest.size() && is_blank(rest[begin])) ++begin;
  std::size_t end = begin;
  while (end < rest.size() && !is_blank(rest[end])) ++end;
  std::string_view word = rest.substr(begin, end - begin);
  rest.remove_prefix(end);
  return word;
}

std::optional<double> decimal_number(std::string_view word) {
  if (word.empty()) return std::nullopt;
  // from_chars takes no leading "+"; ORCA prints none, but a hand-made file
  // may.
  if (word.front() == '+') word.remove_prefix(1);
  // Only digits, one point, a sign and an exponent "e"/"E": from_chars alone
  // would also take "inf", "nan" and hexadecimal forms.
  for (char c : word)
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<double> first_number(std::string_view rest) {
  for (std::string_view word = next_word(rest); !word.empty(); word = next_word(rest))
    if (std::optional<double> number = decimal_number(word)) return number;
  return std::nullopt;
}

std::optional<long long> whole_number(std::string_view word) {
  if (!word.empty() && word.front() == '+') word.remove_prefix(1);
  long long value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (word.empty() || error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

}  // namespace korvan::orca
