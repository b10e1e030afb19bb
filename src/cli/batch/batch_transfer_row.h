#pragma once
// An electron-transfer row of a batch (kind electron-transfer): the loading,
// checks and Marcus step of `korvan-cli transfer` with the row's cells as its
// options, on files the cache has read.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "cli/batch/batch_row.h"
#include "cli/job_number.h"
#include "core/report/batch_summary.h"
#include "core/transfer/electron_transfer.h"

namespace korvan {

struct TransferRow {
  // A cell, a file or the step failed; the box "{title}: {text}" tells which.
  std::optional<CheckFailure> failure;
  std::optional<ElectronTransferOutcome> outcome;  // the step, when it ran
  std::vector<std::string> notes;                  // the files' and the step's notes, "{title}: {text}"
};

// The row's four species (react1, react2, prod1, prod2, one file each, with
// their jobs), its vertical single points or λ, and its diffusion cells.
TransferRow run_transfer_row(const BatchRow& row, const RowFiles& paths, const FileCache& cache, bool diffusion,
                             const std::array<std::vector<std::optional<JobNumber>>, ROLE_COUNT>& jobs);

// A step's numbers under the summary's names: ΔG° as Greact, ΔG‡ as Gact,
// the final k as rateCte and T as temp; the others, which a transfer has
// not, NaN.
SummaryNumbers transfer_summary_numbers(const ElectronTransferResult& result);

// Why the cell of an electron-transfer column cannot be in a row of `kind`
// tst; none when every such cell is empty.
std::optional<CheckFailure> transfer_cells_in_tst_row(const BatchRow& row);

}  // namespace korvan
