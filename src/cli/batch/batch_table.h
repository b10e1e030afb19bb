#pragma once
// The table of a batch run: one pathway per CSV row, columns named by the
// header row. Cells are kept exactly as written; what a cell means is
// decided when its row is run.

#include <array>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/roles.h"

struct csv_parser;

namespace korvan {

// A table that cannot be used at all: unreadable file, malformed CSV,
// unknown or repeated column, a row longer than the header.
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One data row. An empty or missing cell is the empty text.
struct BatchRow {
  std::size_t number = 0;  // 1-based, header excluded
  std::string title;
  std::array<std::string, ROLE_COUNT> species;  // file cells in role order
  std::array<std::string, ROLE_COUNT> jobs;     // job cells in role order
  // Single-point file and job cells in role order. A species, job or single
  // point cell may list several conformers' items separated by ";".
  std::array<std::string, ROLE_COUNT> single_points;
  std::array<std::string, ROLE_COUNT> single_point_jobs;
  std::string conformers;  // "ensemble" (or empty) or "lowest"
  std::string degeneracy;
  std::string cage;
  std::string print_data;
  std::string diffusion;
  std::string solvent;
  std::string radius1;
  std::string radius2;
  std::string distance;
  std::string viscosity;
  std::string symmetry;                        // "file", "geometry" or empty (file)
  std::array<std::string, ROLE_COUNT> sigmas;  // symmetry-number cells in role order
  std::string spin_orbit;                      // yes/no: the table's atoms get their spin-orbit levels
  std::array<std::string, ROLE_COUNT> levels;  // electronic-level cells in role order
  std::array<std::string, ROLE_COUNT> names;   // what the diagrams call the species; empty: the file's name
  // "tst" (or empty) or "electron-transfer": a Marcus step of react1 + react2
  // -> prod1 + prod2 with the vertical single points or λ (kcal/mol).
  std::string kind;
  std::string vertical1;
  std::string vertical1_job;
  std::string vertical2;
  std::string vertical2_job;
  std::string lambda;
  std::string thermo;  // "file", "korvan" or empty (file)
  // With thermo korvan: the run's temperature (K) and the treatment's parts;
  // an empty cell is each file's own.
  std::string temperature;
  std::string scale;
  std::string qs;
  std::string qh;
  std::string cutoff;
  // Only in a table that has the column; a missing cell is then the empty text.
  std::optional<std::string> channel;   // the reaction this row is a channel of
  std::optional<std::string> fraction;  // molar fraction of the reacting form
};

// The rows of a table one at a time, so that a table of any length is held
// one row at a time: the header when made, each row on next(). Errors in a
// row come when it is reached; a caller that must refuse a bad table before
// anything runs goes through it once first.
class BatchTableReader {
 public:
  // Reads the table file. Throws TableError.
  explicit BatchTableReader(const std::filesystem::path& path);
  // Reads CSV text; `name` stands for the table in error texts.
  BatchTableReader(std::string_view text, std::string name);
  ~BatchTableReader();
  BatchTableReader(const BatchTableReader&) = delete;
  BatchTableReader& operator=(const BatchTableReader&) = delete;

  // The next data row; false after the last. Throws TableError.
  bool next(BatchRow& row);

  // Where a column's cells go: a condition field, an optional field, or a
  // species/job slot.
  struct CellTarget {
    std::string BatchRow::*field = nullptr;
    std::array<std::string, ROLE_COUNT> BatchRow::*slots = nullptr;
    std::size_t slot = 0;
    std::optional<std::string> BatchRow::*optional_field = nullptr;

    std::string& in(BatchRow& row) const {
      if (optional_field) return *(row.*optional_field);
      return field ? row.*field : (row.*slots)[slot];
    }
    // An optional column is there in every row, its cell empty until filled.
    void prepare(BatchRow& row) const {
      if (optional_field) (row.*optional_field).emplace();
    }
  };

  // Reads rows with no header from CSV text that starts at a record of a
  // table whose header gave `targets`: a run of its rows, the first of them
  // numbered `first_number`.
  BatchTableReader(std::string_view text, std::string name, std::vector<CellTarget> targets, std::size_t first_number);

  // Where each column's cells go, in the header's order.
  const std::vector<CellTarget>& targets() const { return targets_; }

 private:
  struct ParserCloser {
    void operator()(csv_parser* parser) const;
  };

  void open_parser();
  void start();
  bool next_record(std::vector<std::string>& record);

  std::string name_;
  std::unique_ptr<std::ifstream> file_;  // or the text:
  std::string_view text_;
  std::unique_ptr<csv_parser, ParserCloser> parser_;
  std::vector<char> buffer_;  // a file's piece
  bool first_chunk_ = true;
  bool finished_ = false;
  std::deque<std::vector<std::string>> records_;  // complete ones, then the one being read
  std::size_t complete_ = 0;                      // records handed out, the header included
  std::vector<CellTarget> targets_;
};

// The items of a species, job or single-point cell: its ";"-separated parts
// without the blanks around them, or the whole cell as written when it holds
// no ";". None for an empty cell.
std::vector<std::string> cell_items(const std::string& cell);

// Parses CSV text (header row first; quoted fields; CR LF or LF; an optional
// UTF-8 byte-order mark). `name` stands for the table in error texts.
std::vector<BatchRow> parse_batch_table(std::string_view text, const std::string& name);

// The whole text of a table that cannot be read twice (a pipe, a terminal).
// Throws TableError.
std::string read_table_text(const std::filesystem::path& path);

// Reads and parses the table file. Throws TableError.
std::vector<BatchRow> read_batch_table(const std::filesystem::path& path);

}  // namespace korvan
