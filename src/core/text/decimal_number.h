#pragma once
// A plain decimal number as a user types it in a box, an option or a table
// cell: digits with an optional sign, point and exponent, blanks around it
// allowed.

#include <optional>
#include <string_view>

namespace korvan {

// A finite decimal number with optional surrounding blanks; none otherwise
// (words such as inf and nan, hexadecimal, commas, a value beyond the double
// range). A value below the smallest subnormal reads as zero.
std::optional<double> parse_decimal_number(std::string_view text);

}  // namespace korvan
