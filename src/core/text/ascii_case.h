#pragma once
// Letter case of ASCII text (option words, file suffixes): bytes outside
// A-Z are kept as they are, so UTF-8 passes through unchanged.

#include <string>
#include <string_view>

namespace korvan {

std::string ascii_lowercase(std::string_view text);

}  // namespace korvan
