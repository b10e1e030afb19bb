#pragma once
// The table of a batch run: one pathway per CSV row, columns named by the
// header row. Cells are kept exactly as written; what a cell means is
// decided when its row is run.

#include <array>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/roles.h"

namespace korvan {

// A table that cannot be used at all: unreadable file, malformed CSV,
// unknown or repeated column, a row longer than the header.
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One data row. An empty or missing cell is the empty text.
struct BatchRow {
  std::size_t number = 0;                 // 1-based, header excluded
  std::string title;
  std::array<std::string, ROLE_COUNT> species;  // file cells in role order
  std::array<std::string, ROLE_COUNT> jobs;     // job cells in role order
  std::string degeneracy;
  std::string cage;
  std::string print_data;
  std::string diffusion;
  std::string solvent;
  std::string radius1;
  std::string radius2;
  std::string distance;
  std::string viscosity;
  // Only in a table that has the column; a missing cell is then the empty text.
  std::optional<std::string> channel;   // the reaction this row is a channel of
  std::optional<std::string> fraction;  // molar fraction of the reacting form
};

// Parses CSV text (header row first; quoted fields; CR LF or LF; an optional
// UTF-8 byte-order mark). `name` stands for the table in error texts.
std::vector<BatchRow> parse_batch_table(std::string_view text, const std::string& name);

// Reads and parses the table file. Throws TableError.
std::vector<BatchRow> read_batch_table(const std::filesystem::path& path);

}  // namespace korvan
