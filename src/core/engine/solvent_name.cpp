#include "core/engine/solvent_name.h"

#include <algorithm>
#include <cctype>

namespace korvan {

std::string_view trim_blanks(std::string_view text) {
  constexpr std::string_view blanks = " \t\n\r\f\v";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

bool equals_other(std::string_view solvent) {
  constexpr std::string_view other = "other";
  const std::string_view trimmed = trim_blanks(solvent);
  return std::equal(trimmed.begin(), trimmed.end(), other.begin(), other.end(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == b;
  });
}

}  // namespace korvan
