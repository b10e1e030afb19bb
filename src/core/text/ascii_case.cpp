#include "core/text/ascii_case.h"

namespace korvan {

std::string ascii_lowercase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = ascii_lower(c);
  return lower;
}

bool ascii_equal_ignoring_case(std::string_view first, std::string_view second) {
  if (first.size() != second.size()) return false;
  for (std::size_t i = 0; i < first.size(); ++i)
    if (ascii_lower(first[i]) != ascii_lower(second[i])) return false;
  return true;
}

}  // namespace korvan
