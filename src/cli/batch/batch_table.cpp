#include "cli/batch/batch_table.h"

#include <csv.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "core/engine/role_names.h"
#include "core/engine/roles.h"
#include "core/text/trim.h"
#include "core/transfer/electron_transfer.h"

namespace korvan {
namespace {

using CellField = std::string BatchRow::*;

struct Column {
  std::string_view name;
  CellField field;
};

// The roles' file and job columns fill the species and job arrays; the
// others one field each.
const std::array<Column, 25> CONDITION_COLUMNS = {{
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
    {"conformers", &BatchRow::conformers},
    {"symmetry", &BatchRow::symmetry},
    {"spin_orbit", &BatchRow::spin_orbit},
    {"kind", &BatchRow::kind},
    {TRANSFER_VERTICAL_ROLES[0].csv_column, &BatchRow::vertical1},
    {TRANSFER_VERTICAL_ROLES[0].job_column, &BatchRow::vertical1_job},
    {TRANSFER_VERTICAL_ROLES[1].csv_column, &BatchRow::vertical2},
    {TRANSFER_VERTICAL_ROLES[1].job_column, &BatchRow::vertical2_job},
    {"lambda", &BatchRow::lambda},
    {"thermo", &BatchRow::thermo},
    {"temperature", &BatchRow::temperature},
    {"scale", &BatchRow::scale},
    {"qs", &BatchRow::qs},
    {"qh", &BatchRow::qh},
    {"cutoff", &BatchRow::cutoff},
}};

// "react1_sigma" (or "react1_levels") for the role whose file column is "react1".
bool is_role_column(std::string_view name, const Role& role, std::string_view suffix) {
  return name.size() == role.csv_column.size() + suffix.size() &&
         name.substr(0, role.csv_column.size()) == role.csv_column && name.substr(role.csv_column.size()) == suffix;
}

using CellTarget = BatchTableReader::CellTarget;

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

std::optional<CellTarget> target_of(std::string_view name) {
  for (const Column& column : CONDITION_COLUMNS)
    if (column.name == name) return CellTarget{column.field, nullptr, 0};
  for (const OptionalColumn& column : OPTIONAL_COLUMNS)
    if (column.name == name) return CellTarget{nullptr, nullptr, 0, column.field};
  for (const Role& role : ROLES) {
    if (role.csv_column == name) return CellTarget{nullptr, &BatchRow::species, role.slot()};
    if (role.job_column == name) return CellTarget{nullptr, &BatchRow::jobs, role.slot()};
    if (single_point_column(role) == name) return CellTarget{nullptr, &BatchRow::single_points, role.slot()};
    if (single_point_job_column(role) == name) return CellTarget{nullptr, &BatchRow::single_point_jobs, role.slot()};
    if (is_role_column(name, role, "_sigma")) return CellTarget{nullptr, &BatchRow::sigmas, role.slot()};
    if (is_role_column(name, role, "_levels")) return CellTarget{nullptr, &BatchRow::levels, role.slot()};
    if (is_role_column(name, role, "_name")) return CellTarget{nullptr, &BatchRow::names, role.slot()};
  }
  return std::nullopt;
}

// What the parser is given at a time.
constexpr std::size_t PIECE = std::size_t{1} << 16;

// Cells keep their blanks: a title or a path is taken as written.
int no_blank_is_space(unsigned char) { return 0; }

void on_field(void* field, std::size_t length, void* data) {
  auto* records = static_cast<std::deque<std::vector<std::string>>*>(data);
  // An empty first field may come without a buffer; records.back() is the
  // record being read.
  records->back().push_back(field ? std::string(static_cast<const char*>(field), length) : std::string());
}

void on_record_end(int, void* data) {
  auto* records = static_cast<std::deque<std::vector<std::string>>*>(data);
  // Records are as long as one another: room for the fields at once.
  const std::size_t fields = records->back().size();
  records->emplace_back().reserve(fields);
}

}  // namespace

std::vector<std::string> cell_items(const std::string& cell) {
  if (cell.empty()) return {};
  if (cell.find(';') == std::string::npos) return {cell};
  std::vector<std::string> items;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = cell.find(';', start);
    items.emplace_back(trim_blanks(std::string_view(cell).substr(start, end - start)));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return items;
}

void BatchTableReader::ParserCloser::operator()(csv_parser* parser) const {
  csv_free(parser);
  delete parser;
}

BatchTableReader::BatchTableReader(const std::filesystem::path& path) : name_(path.string()) {
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored)) throw TableError(name_ + ": is a folder, not a table");
  file_ = std::make_unique<std::ifstream>(path, std::ios::binary);
  buffer_.resize(PIECE);
  if (!*file_) throw TableError(name_ + ": cannot open: " + std::strerror(errno ? errno : ENOENT));
  start();
}

BatchTableReader::BatchTableReader(std::string_view text, std::string name) : name_(std::move(name)), text_(text) {
  start();
}

BatchTableReader::BatchTableReader(std::string_view text, std::string name, std::vector<CellTarget> targets,
                                   std::size_t first_number)
    : name_(std::move(name)), text_(text), first_chunk_(false), targets_(std::move(targets)) {
  open_parser();
  complete_ = first_number;  // as if the header and the rows before were handed out
}

BatchTableReader::~BatchTableReader() = default;

void BatchTableReader::open_parser() {
  parser_.reset(new csv_parser);
  if (csv_init(parser_.get(), CSV_STRICT | CSV_STRICT_FINI) != 0) throw TableError(name_ + ": out of memory");
  csv_set_space_func(parser_.get(), no_blank_is_space);
  records_.emplace_back();
}

void BatchTableReader::start() {
  open_parser();
  std::vector<std::string> header;
  if (!next_record(header)) throw TableError(name_ + ": no header row");
  std::vector<std::string> seen;
  for (const std::string& cell : header) {
    const std::string column(trim_spaces_and_tabs(cell));
    const auto target = target_of(column);
    if (!target) throw TableError(name_ + ": unknown column \"" + column + "\"");
    for (const std::string& earlier : seen)
      if (earlier == column) throw TableError(name_ + ": column \"" + column + "\" given twice");
    seen.push_back(column);
    targets_.push_back(*target);
  }
}

// Feeds the parser until a whole record is there; false at the end.
bool BatchTableReader::next_record(std::vector<std::string>& record) {
  while (records_.size() < 2) {
    if (finished_) return false;
    std::string_view chunk;
    if (file_) {
      file_->read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
      if (file_->bad()) throw TableError(name_ + ": cannot read: " + std::strerror(errno));
      chunk = std::string_view(buffer_.data(), static_cast<std::size_t>(file_->gcount()));
    } else {
      chunk = text_.substr(0, PIECE);
      text_.remove_prefix(chunk.size());
    }
    if (first_chunk_) {
      constexpr std::string_view BOM = "\xEF\xBB\xBF";
      if (chunk.substr(0, BOM.size()) == BOM) chunk.remove_prefix(BOM.size());
      first_chunk_ = false;
    }
    // The record being read is the one after the complete ones.
    const auto malformed = [this] {
      return TableError(name_ + ": record " + std::to_string(complete_ + records_.size()) + ": malformed CSV (" +
                        csv_strerror(csv_error(parser_.get())) + ")");
    };
    if (chunk.empty()) {
      finished_ = true;
      if (csv_fini(parser_.get(), on_field, on_record_end, &records_) != 0) throw malformed();
    } else if (csv_parse(parser_.get(), chunk.data(), chunk.size(), on_field, on_record_end, &records_) !=
               chunk.size()) {
      throw malformed();
    }
  }
  record = std::move(records_.front());
  records_.pop_front();
  ++complete_;
  return true;
}

bool BatchTableReader::next(BatchRow& row) {
  std::vector<std::string> cells;
  if (!next_record(cells)) return false;
  const std::size_t number = complete_ - 1;
  if (cells.size() > targets_.size())
    throw TableError(name_ + ": row " + std::to_string(number) + " has " + std::to_string(cells.size()) +
                     " fields; the header has " + std::to_string(targets_.size()));
  row = BatchRow();
  row.number = number;
  for (const CellTarget& target : targets_) target.prepare(row);
  for (std::size_t c = 0; c < cells.size(); ++c) targets_[c].in(row) = std::move(cells[c]);
  return true;
}

std::vector<BatchRow> parse_batch_table(std::string_view text, const std::string& name) {
  BatchTableReader reader(text, name);
  std::vector<BatchRow> rows;
  for (BatchRow row; reader.next(row);) rows.push_back(std::move(row));
  return rows;
}

std::string read_table_text(const std::filesystem::path& path) {
  const std::string name = path.string();
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored)) throw TableError(name + ": is a folder, not a table");
  std::ifstream file(path, std::ios::binary);
  if (!file) throw TableError(name + ": cannot open: " + std::strerror(errno ? errno : ENOENT));
  std::ostringstream content;
  content << file.rdbuf();
  if (file.bad()) throw TableError(name + ": cannot read: " + std::strerror(errno));
  return std::move(content).str();
}

std::vector<BatchRow> read_batch_table(const std::filesystem::path& path) {
  BatchTableReader reader(path);
  std::vector<BatchRow> rows;
  for (BatchRow row; reader.next(row);) rows.push_back(std::move(row));
  return rows;
}

}  // namespace korvan
