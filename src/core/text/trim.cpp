#include "core/text/trim.h"

namespace korvan {
namespace {

std::string_view trim_set(std::string_view text, std::string_view set) {
  const std::size_t first = text.find_first_not_of(set);
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(set);
  return text.substr(first, last - first + 1);
}

}  // namespace

std::string_view trim_blanks(std::string_view text) { return trim_set(text, " \t\n\r\f\v"); }

std::string_view trim_spaces_and_tabs(std::string_view text) { return trim_set(text, " \t"); }

std::string_view trim_blanks_and_separators(std::string_view text) {
  return trim_set(text, " \t\n\r\f\v\x1c\x1d\x1e\x1f");
}

}  // namespace korvan
