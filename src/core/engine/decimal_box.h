#pragma once
// Reading a number box as the user typed it: a plain decimal, with blanks
// around it allowed.

#include <optional>
#include <string_view>

#include "core/engine/check_failure.h"

namespace korvan {

// A finite decimal number with optional surrounding blanks; none otherwise.
std::optional<double> parse_number_box(std::string_view text);

// The degeneracy box: blanks around allowed, empty means 0; none for anything
// else that is not a number.
std::optional<double> read_degeneracy(std::string_view text);
CheckFailure invalid_degeneracy();  // "Invalid degeneracy"

}  // namespace korvan
