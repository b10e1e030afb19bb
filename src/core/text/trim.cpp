#include "core/text/trim.h"

#include <array>

namespace korvan {
namespace {

// The bytes of a set by table: a reader trims every line, and a search of
// the set for each leading blank costs more than the rest of the line's scan.
struct CharTable {
  constexpr explicit CharTable(std::string_view set) {
    for (char c : set) holds[static_cast<unsigned char>(c)] = true;
  }
  constexpr bool operator()(char c) const { return holds[static_cast<unsigned char>(c)]; }
  std::array<bool, 256> holds{};
};

constexpr CharTable BLANKS(" \t\n\r\f\v");
constexpr CharTable SPACES_AND_TABS(" \t");
constexpr CharTable BLANKS_AND_SEPARATORS(" \t\n\r\f\v\x1c\x1d\x1e\x1f");

std::string_view trim_set(std::string_view text, const CharTable& set) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && set(text[first])) ++first;
  if (first == last) return {};
  while (set(text[last - 1])) --last;
  return text.substr(first, last - first);
}

}  // namespace

std::string_view trim_blanks(std::string_view text) { return trim_set(text, BLANKS); }

std::string_view trim_spaces_and_tabs(std::string_view text) { return trim_set(text, SPACES_AND_TABS); }

std::string_view trim_blanks_and_separators(std::string_view text) { return trim_set(text, BLANKS_AND_SEPARATORS); }

}  // namespace korvan
