#pragma once
// One row of a batch: the same loading, checks and run as `korvan-cli run`
// with the row's cells as its options, on files the cache has read.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "cli/batch/batch_table.h"
#include "cli/species_loader.h"
#include "core/engine/ejecucion.h"
#include "core/report/batch_summary.h"
#include "core/transfer/electron_transfer.h"

namespace korvan {

class FileCache;
struct FileReading;

// The path under which a species cell's file is read: relative cells are
// taken from the table's folder. Two cells naming the same file the same way
// give the same path. Empty for an empty cell.
std::string resolve_species_path(const std::filesystem::path& table_folder, const std::string& cell);

struct RowRun {
  RowSummary summary;
  std::optional<Ejecucion> record;                  // kept rows only
  std::optional<ElectronTransferOutcome> transfer;  // an electron-transfer row that ran
  std::array<std::string, ROLE_COUNT> file_labels;  // base names, for the input summary
  std::array<std::string, ROLE_COUNT> names;        // the react1_name ... cells
  std::vector<std::string> messages;                // stderr lines, without "korvan-cli: row K (TITLE): "
};

// The row's title as the run uses it: the run's default for an empty cell.
std::string row_title(const BatchRow& row);

// The paths of a row's files from resolve_species_path, in role order: each
// species cell's items and each single-point cell's items, in cell order.
struct RowFiles {
  std::array<std::vector<std::string>, ROLE_COUNT> species;
  std::array<std::vector<std::string>, ROLE_COUNT> single_points;
  std::array<std::vector<std::string>, 2> verticals;  // vertical1, vertical2
};

// A file's reading as `korvan-cli run` would have loaded it: the read error,
// or the job pick and role test on its structures.
SpeciesPick pick_from_reading(const Role& role, const std::string& file, const FileReading& reading,
                              const std::optional<JobNumber>& job, bool role_test);

RowRun run_batch_row(const BatchRow& row, const RowFiles& paths, const FileCache& cache);

}  // namespace korvan
