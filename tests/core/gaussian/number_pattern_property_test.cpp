// The hand-written matcher against std::regex (ECMAScript) with the same
// pattern, on every short line over the pattern's own characters and on many
// seeded random lines; and the conversions against strtod and strtoll.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "core/gaussian/number_pattern.h"

namespace korvan {
namespace {

struct Span {
  std::size_t begin;
  std::size_t end;
  friend bool operator==(const Span&, const Span&) = default;
};

std::vector<Span> regex_matches(const std::regex& pattern, const std::string& line) {
  std::vector<Span> spans;
  for (auto it = std::sregex_iterator(line.begin(), line.end(), pattern); it != std::sregex_iterator(); ++it)
    spans.push_back(
        {static_cast<std::size_t>(it->position(1)), static_cast<std::size_t>(it->position(1) + it->length(1))});
  return spans;
}

std::vector<Span> scanner_matches(const std::string& line) {
  std::vector<Span> spans;
  std::size_t from = 0;
  while (auto match = find_number(line, from)) {
    spans.push_back({match->begin, match->end});
    from = match->end;
  }
  return spans;
}

std::string describe(const std::vector<Span>& spans, const std::string& line) {
  std::string text;
  for (const Span& span : spans) text += "[" + line.substr(span.begin, span.end - span.begin) + "]";
  return text;
}

// Checks one line; gives false (and reports) on the first difference.
bool same_matches(const std::regex& pattern, const std::string& line) {
  const std::vector<Span> expected = regex_matches(pattern, line);
  const std::vector<Span> actual = scanner_matches(line);
  if (actual == expected) {
    std::vector<std::string> texts;
    for (const Span& span : expected) texts.push_back(line.substr(span.begin, span.end - span.begin));
    if (all_numbers(line) == texts) return true;
  }
  ADD_FAILURE() << "line \"" << line << "\": regex " << describe(expected, line) << ", scanner "
                << describe(actual, line);
  return false;
}

TEST(NumberPatternProperty, EveryShortLineOverThePatternsCharacters) {
  const std::regex pattern{std::string(NUMBER_PATTERN), std::regex::ECMAScript};
  const std::string alphabet = "1-.ed +x";
  std::vector<std::string> lines{""};
  for (int length = 1; length <= 6; ++length) {
    std::vector<std::string> longer;
    for (const std::string& line : lines)
      if (line.size() == static_cast<std::size_t>(length - 1))
        for (char c : alphabet) longer.push_back(line + c);
    lines.insert(lines.end(), longer.begin(), longer.end());
  }
  ASSERT_EQ(lines.size(), 299593u);  // 8^0 + ... + 8^6
  for (const std::string& line : lines)
    if (!same_matches(pattern, line)) return;
}

std::string random_line(std::mt19937& random) {
  // Digits most often, then the pattern's other characters, then the rest.
  static const std::string pieces[] = {"0", "1", "2", "5", "9",  "-", "+", ".", "e",
                                       "d", "E", "D", " ", "\t", "a", "x", "="};
  static const int weights[] = {6, 6, 4, 4, 4, 4, 2, 5, 4, 3, 1, 1, 4, 1, 1, 1, 1};
  std::discrete_distribution<std::size_t> piece(std::begin(weights), std::end(weights));
  std::uniform_int_distribution<int> length(0, 40);
  std::string line;
  for (int i = length(random); i > 0; --i) line += pieces[piece(random)];
  return line;
}

TEST(NumberPatternProperty, SeededRandomLines) {
  const std::regex pattern{std::string(NUMBER_PATTERN), std::regex::ECMAScript};
  std::mt19937 random(20261224);
  for (int i = 0; i < 50000; ++i)
    if (!same_matches(pattern, random_line(random))) return;
}

// Every matched text that strtod reads as a whole reads to the same double;
// every other one is no decimal number. Likewise parse_whole with strtoll.
TEST(NumberPatternProperty, ConversionsAgreeWithTheCLibrary) {
  std::mt19937 random(7);
  int decimals = 0, rejected = 0;
  for (int i = 0; i < 20000; ++i) {
    for (const std::string& text : all_numbers(random_line(random))) {
      char* end = nullptr;
      const bool has_d = text.find('d') != std::string::npos;
      const double expected = std::strtod(text.c_str(), &end);
      const bool whole_text = end == text.c_str() + text.size() && !has_d;
      std::optional<double> value = parse_decimal(text);
      ASSERT_EQ(value.has_value(), whole_text) << text;
      if (value) {
        EXPECT_EQ(*value, expected) << text;
        ++decimals;
      } else {
        ++rejected;
      }

      errno = 0;
      const long long whole = std::strtoll(text.c_str(), &end, 10);
      const bool integer_text = end == text.c_str() + text.size() && errno == 0;
      std::optional<long long> integer = parse_whole(text);
      ASSERT_EQ(integer.has_value(), integer_text) << text;
      if (integer) {
        EXPECT_EQ(*integer, whole) << text;
      }
    }
  }
  // The generator reaches both outcomes.
  EXPECT_GT(decimals, 1000);
  EXPECT_GT(rejected, 100);
}

}  // namespace
}  // namespace korvan
