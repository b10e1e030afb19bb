#include "cli/batch/batch_table.h"

#include <csv.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "core/engine/roles.h"
#include "core/text/trim.h"

namespace korvan {
namespace {

using CellField = std::string BatchRow::*;

struct Column {
  std::string_view name;
  CellField field;
};

// The roles' file and job columns fill the species and job arrays; the
// others one field each.
const std::array<Column, 10> CONDITION_COLUMNS = {{
    {"title", &BatchRow::title},
    {"degeneracy", &BatchRow::degeneracy},
    {"cage", &BatchRow::cage},
    {"print_data", &BatchRow::print_data},
    {"diffusion", &BatchRow::diffusion},
    {"solvent", &BatchRow::solvent},
    {"radius1", &BatchRow::radius1},
    {"radius2", &BatchRow::radius2},
    {"distance", &BatchRow::distance},
    {"viscosity", &BatchRow::viscosity},
}};

// Columns whose absence the rows keep: a table without them runs as before.
using OptionalCellField = std::optional<std::string> BatchRow::*;
struct OptionalColumn {
  std::string_view name;
  OptionalCellField field;
};
const std::array<OptionalColumn, 2> OPTIONAL_COLUMNS = {{
    {"channel", &BatchRow::channel},
    {"fraction", &BatchRow::fraction},
}};

// Where a column's cells go: a condition field, an optional field, or a
// species/job slot.
struct CellTarget {
  CellField field = nullptr;
  std::array<std::string, ROLE_COUNT> BatchRow::*slots = nullptr;
  std::size_t slot = 0;
  OptionalCellField optional_field = nullptr;

  std::string& in(BatchRow& row) const {
    if (optional_field) return *(row.*optional_field);
    return field ? row.*field : (row.*slots)[slot];
  }
  // An optional column is there in every row, its cell empty until filled.
  void prepare(BatchRow& row) const {
    if (optional_field) (row.*optional_field).emplace();
  }
};

std::optional<CellTarget> target_of(std::string_view name) {
  for (const Column& column : CONDITION_COLUMNS)
    if (column.name == name) return CellTarget{column.field, nullptr, 0};
  for (const OptionalColumn& column : OPTIONAL_COLUMNS)
    if (column.name == name) return CellTarget{nullptr, nullptr, 0, column.field};
  for (const Role& role : ROLES) {
    if (role.csv_column == name) return CellTarget{nullptr, &BatchRow::species, role.slot()};
    if (role.job_column == name) return CellTarget{nullptr, &BatchRow::jobs, role.slot()};
  }
  return std::nullopt;
}

// Cells keep their blanks: a title or a path is taken as written.
int no_blank_is_space(unsigned char) { return 0; }

struct Records {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> current;
};

void on_field(void* field, std::size_t length, void* data) {
  auto* records = static_cast<Records*>(data);
  // An empty first field may come without a buffer.
  records->current.push_back(field ? std::string(static_cast<const char*>(field), length) : std::string());
}

void on_record_end(int, void* data) {
  auto* records = static_cast<Records*>(data);
  records->rows.push_back(std::move(records->current));
  records->current.clear();
}

struct ParserCloser {
  void operator()(csv_parser* parser) const {
    csv_free(parser);
    delete parser;
  }
};

std::vector<std::vector<std::string>> parse_records(std::string_view text, const std::string& name) {
  std::unique_ptr<csv_parser, ParserCloser> parser(new csv_parser);
  if (csv_init(parser.get(), CSV_STRICT | CSV_STRICT_FINI) != 0) throw TableError(name + ": out of memory");
  csv_set_space_func(parser.get(), no_blank_is_space);
  Records records;
  const std::size_t used = csv_parse(parser.get(), text.data(), text.size(), on_field, on_record_end, &records);
  if (used != text.size() || csv_fini(parser.get(), on_field, on_record_end, &records) != 0) {
    // The record being read is the one after the complete ones.
    throw TableError(name + ": record " + std::to_string(records.rows.size() + 1) +
                     ": malformed CSV (" + csv_strerror(csv_error(parser.get())) + ")");
  }
  return std::move(records.rows);
}

}  // namespace

std::vector<BatchRow> parse_batch_table(std::string_view text, const std::string& name) {
  constexpr std::string_view BOM = "\xEF\xBB\xBF";
  if (text.substr(0, BOM.size()) == BOM) text.remove_prefix(BOM.size());
  std::vector<std::vector<std::string>> records = parse_records(text, name);
  if (records.empty()) throw TableError(name + ": no header row");

  std::vector<CellTarget> targets;
  std::vector<std::string> seen;
  for (const std::string& cell : records.front()) {
    const std::string column(trim_spaces_and_tabs(cell));
    const auto target = target_of(column);
    if (!target) throw TableError(name + ": unknown column \"" + column + "\"");
    for (const std::string& earlier : seen)
      if (earlier == column) throw TableError(name + ": column \"" + column + "\" given twice");
    seen.push_back(column);
    targets.push_back(*target);
  }

  std::vector<BatchRow> rows;
  rows.reserve(records.size() - 1);
  for (std::size_t r = 1; r < records.size(); ++r) {
    const std::vector<std::string>& cells = records[r];
    if (cells.size() > targets.size())
      throw TableError(name + ": row " + std::to_string(r) + " has " + std::to_string(cells.size()) +
                       " fields; the header has " + std::to_string(targets.size()));
    BatchRow row;
    row.number = r;
    for (const CellTarget& target : targets) target.prepare(row);
    for (std::size_t c = 0; c < cells.size(); ++c) targets[c].in(row) = cells[c];
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<BatchRow> read_batch_table(const std::filesystem::path& path) {
  const std::string name = path.string();
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored)) throw TableError(name + ": is a folder, not a table");
  std::ifstream file(path, std::ios::binary);
  if (!file) throw TableError(name + ": cannot open: " + std::strerror(errno ? errno : ENOENT));
  std::ostringstream content;
  content << file.rdbuf();
  if (file.bad()) throw TableError(name + ": cannot read: " + std::strerror(errno));
  return parse_batch_table(content.str(), name);
}

}  // namespace korvan
