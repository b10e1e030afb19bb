#pragma once
// One row of a batch: the same loading, checks and run as `korvan-cli run`
// with the row's cells as its options, on files the cache has read.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "cli/batch/batch_table.h"
#include "core/engine/ejecucion.h"
#include "core/report/batch_summary.h"

namespace korvan {

class FileCache;

// The path under which a species cell's file is read: relative cells are
// taken from the table's folder. Two cells naming the same file the same way
// give the same path. Empty for an empty cell.
std::string resolve_species_path(const std::filesystem::path& table_folder, const std::string& cell);

struct RowRun {
  RowSummary summary;
  std::optional<Ejecucion> record;                  // kept rows only
  std::array<std::string, ROLE_COUNT> file_labels;  // base names, for the input summary
  std::vector<std::string> messages;                // stderr lines, without "korvan-cli: row K (TITLE): "
};

// The row's title as the run uses it: the run's default for an empty cell.
std::string row_title(const BatchRow& row);

// The paths of a row's files from resolve_species_path, in role order: each
// species cell's items and each single-point cell's items, in cell order.
struct RowFiles {
  std::array<std::vector<std::string>, ROLE_COUNT> species;
  std::array<std::vector<std::string>, ROLE_COUNT> single_points;
};

RowRun run_batch_row(const BatchRow& row, const RowFiles& paths, const FileCache& cache);

}  // namespace korvan
