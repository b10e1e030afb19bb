#pragma once
// Letter case of ASCII text (option words, file suffixes): bytes outside
// A-Z are kept as they are, so UTF-8 passes through unchanged.

#include <string>
#include <string_view>

namespace korvan {

// One byte: A-Z as a-z, any other byte as it is.
constexpr char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string ascii_lowercase(std::string_view text);

// Whether the two texts are equal, A-Z matching a-z. Allocates nothing: a
// reader compares words of its lines with it.
bool ascii_equal_ignoring_case(std::string_view first, std::string_view second);

}  // namespace korvan
