#include "core/text/ascii_case.h"

namespace korvan {

std::string ascii_lowercase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

bool ascii_equal_ignoring_case(std::string_view first, std::string_view second) {
  return ascii_lowercase(first) == ascii_lowercase(second);
}

}  // namespace korvan
