// Number extraction against std::regex running the same pattern with
// ECMAScript semantics: any difference in the matches is a finding. Each
// matched text's conversion is checked against strtod/strtoll behind a
// regular expression of the decimal syntax.

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "core/gaussian/atributo.h"
#include "core/gaussian/number_pattern.h"
#include "finding.h"

namespace {

// Long inputs only make std::regex recurse deeper; nothing new is matched.
constexpr std::size_t MAX_LINE = 512;

const std::regex& number_pattern() {
  static const std::regex pattern(std::string(korvan::NUMBER_PATTERN), std::regex::ECMAScript);
  return pattern;
}

std::vector<std::string> regex_numbers(std::string_view line) {
  std::vector<std::string> numbers;
  for (std::cregex_iterator it(line.data(), line.data() + line.size(), number_pattern()), end; it != end; ++it)
    numbers.push_back(it->str(1));
  return numbers;
}

std::optional<double> reference_decimal(const std::string& text) {
  static const std::regex decimal(R"([-+]?([0-9]+\.?[0-9]*|\.[0-9]+)(e[0-9]+)?)", std::regex::ECMAScript);
  if (!std::regex_match(text, decimal)) return std::nullopt;
  return std::strtod(text.c_str(), nullptr);
}

std::optional<long long> reference_whole(const std::string& text) {
  static const std::regex whole(R"([-+]?[0-9]+)", std::regex::ECMAScript);
  if (!std::regex_match(text, whole)) return std::nullopt;
  errno = 0;
  long long value = std::strtoll(text.c_str(), nullptr, 10);
  if (errno == ERANGE) return std::nullopt;
  return value;
}

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void check_conversions(const std::string& text) {
  const std::optional<double> decimal = korvan::parse_decimal(text);
  const std::optional<double> expected = reference_decimal(text);
  KORVAN_FUZZ_EXPECT(decimal.has_value() == expected.has_value(), "'%s': parse_decimal %s, reference %s", text.c_str(),
                     decimal ? "reads it" : "refuses it", expected ? "reads it" : "refuses it");
  if (decimal)
    KORVAN_FUZZ_EXPECT(same_bits(*decimal, *expected), "'%s': parse_decimal %a, strtod %a", text.c_str(), *decimal,
                       *expected);

  const std::optional<long long> whole = korvan::parse_whole(text);
  const std::optional<long long> expected_whole = reference_whole(text);
  KORVAN_FUZZ_EXPECT(whole == expected_whole, "'%s': parse_whole and strtoll disagree", text.c_str());
}

void check_num_extract(std::string_view line, const std::vector<std::string>& numbers) {
  try {
    const double value = korvan::Atributo::num_extract(line);
    KORVAN_FUZZ_EXPECT(!numbers.empty(), "num_extract read %a from a line without numbers", value);
    const std::optional<double> expected = reference_decimal(numbers.front());
    KORVAN_FUZZ_EXPECT(expected && same_bits(value, *expected), "num_extract read %a from '%s'", value,
                       numbers.front().c_str());
  } catch (const korvan::AttributeError&) {
    KORVAN_FUZZ_EXPECT(numbers.empty() || !reference_decimal(numbers.front()),
                       "num_extract refused a line whose first number '%s' is valid", numbers.front().c_str());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > MAX_LINE) return -1;  // keeps the input out of the corpus
  const std::string_view line(reinterpret_cast<const char*>(data), size);

  const std::vector<std::string> numbers = korvan::all_numbers(line);
  const std::vector<std::string> expected = regex_numbers(line);
  KORVAN_FUZZ_EXPECT(numbers.size() == expected.size(), "%zu matches, std::regex finds %zu", numbers.size(),
                     expected.size());
  for (std::size_t i = 0; i < numbers.size(); ++i)
    KORVAN_FUZZ_EXPECT(numbers[i] == expected[i], "match %zu: '%s', std::regex '%s'", i, numbers[i].c_str(),
                       expected[i].c_str());

  for (const std::string& number : numbers) check_conversions(number);
  check_num_extract(line, numbers);
  return 0;
}
