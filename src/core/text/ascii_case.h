#pragma once
// Letter case of ASCII text (option words, file suffixes): bytes outside
// A-Z are kept as they are, so UTF-8 passes through unchanged.

#include <string>
#include <string_view>

namespace korvan {

std::string ascii_lowercase(std::string_view text);

// Whether the two texts are equal, A-Z matching a-z.
bool ascii_equal_ignoring_case(std::string_view first, std::string_view second);

}  // namespace korvan
