#pragma once
// The number pattern of Gaussian lines:
//   ([-+]?[0-9]*\.?[0-9]*e?[0-9]*d?[0-9]+)
// matched the way an ECMAScript regular expression matches it (leftmost,
// greedy, backtracking), by hand: no std::regex runs on the hot path.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvan {

// The pattern's text, for the property test against std::regex.
inline constexpr std::string_view NUMBER_PATTERN = R"(([-+]?[0-9]*\.?[0-9]*e?[0-9]*d?[0-9]+))";

struct NumberMatch {
  std::size_t begin;
  std::size_t end;
};

// The leftmost match that starts at or after `from`, or none.
std::optional<NumberMatch> find_number(std::string_view line, std::size_t from = 0);

// Every match, left to right, each search starting where the last match ended.
std::vector<std::string> all_numbers(std::string_view line);

// A matched text read with the decimal syntax: sign, digits with an optional
// point, optional "e" and digits. None when the text holds a "d", or its "e"
// has no digit before it. Out-of-range values become infinity or zero.
std::optional<double> parse_decimal(std::string_view text);

// A matched text read as a whole number (sign and digits only). None when it
// holds anything else or does not fit in 64 bits.
std::optional<long long> parse_whole(std::string_view text);

// Whether parse_decimal and parse_whole give a value for `text`, without
// converting it: the syntax alone decides.
bool is_decimal(std::string_view text);
bool is_whole(std::string_view text);

}  // namespace korvan
