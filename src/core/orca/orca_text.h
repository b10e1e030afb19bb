#pragma once
// Small pieces of ORCA's line forms: labels at the start of a line, and the
// numbers after them, read without a regular expression.

#include <optional>
#include <string_view>

namespace korvan::orca {

// The line without the blanks around it and its line end (trim_blanks).
std::string_view trimmed(std::string_view line);

// The line without its line end ("\n"; the splitter gives no CR).
std::string_view without_line_end(std::string_view line);

// The next blank-separated word of `rest`, which then starts after it;
// empty at the end of the line.
std::string_view next_word(std::string_view& rest);

// The whole word as a decimal number ("-33.865529214590", "298.15", "1e-05");
// no value for anything else ("nan", "1.0D-02", "12abc", "").
std::optional<double> decimal_number(std::string_view word);

// The first word of `rest` that is a decimal number, from the left.
std::optional<double> first_number(std::string_view rest);

// The whole word as a whole number ("6", "-1"); no value otherwise.
std::optional<long long> whole_number(std::string_view word);

}  // namespace korvan::orca
