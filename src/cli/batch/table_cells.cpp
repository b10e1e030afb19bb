#include "cli/batch/table_cells.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "core/text/trim.h"

namespace korvan {

std::optional<bool> read_yes_no_cell(std::string_view cell) {
  std::string word(trim_spaces_and_tabs(cell));
  std::transform(word.begin(), word.end(), word.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (word.empty() || word == "no" || word == "false" || word == "0") return false;
  if (word == "yes" || word == "true" || word == "1") return true;
  return std::nullopt;
}

}  // namespace korvan
