#pragma once
// Plain, slow restatements of what the reader does to bytes, for the fuzz
// targets to compare against: no blocks, no byte sets, no lookup tables.

#include <string>
#include <string_view>
#include <vector>

namespace korvan::testing_support {

// The lines of a whole text: CR LF, LF and a lone CR each end a line, and
// each line comes with one LF; a last line without a line end is cut and is
// no line.
std::vector<std::string> reference_lines(std::string_view text);

// Decodes every code point and rejects overlong forms, surrogates and
// anything above U+10FFFF.
bool reference_valid_utf8(std::string_view text);

}  // namespace korvan::testing_support
