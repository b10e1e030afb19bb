#pragma once
// `korvan-cli transfer`: one single-electron-transfer step by Marcus theory
// (core/transfer/electron_transfer.h), its energies and rate constants on
// stdout.

#include <array>
#include <iosfwd>
#include <optional>
#include <string>

#include "cli/job_number.h"
#include "core/transfer/electron_transfer.h"

namespace CLI {
class App;
}

namespace korvan {

struct TransferOptions {
  // React-1, React-2, Product-1, Product-2 (core/transfer/electron_transfer.h).
  std::array<std::string, TRANSFER_SPECIES_COUNT> files;
  std::array<std::optional<JobNumber>, TRANSFER_SPECIES_COUNT> jobs;  // 1-based; none: the last
  std::array<std::string, 2> verticals;                               // empty: not given
  std::array<std::optional<JobNumber>, 2> vertical_jobs;
  std::optional<double> lambda_kcal;
  std::optional<double> temperatureK;
  bool diffusion = false;
  // Read as the diffusion boxes are: a missing option is an empty box.
  std::string solvent;
  std::string radius_1;
  std::string radius_2;
  std::string distance;
  std::string viscosity;
  std::string title = ElectronTransferRequest{}.title;
  std::string save;  // the step's text; empty for none
  std::string json;  // core/report/transfer_texts.h; empty for none
};

void add_transfer_options(CLI::App& command, TransferOptions& options);

// Exit code: 0 done, 1 a failed read, check, run or save, 2 a usage error
// (both verticals or λ, not both; an output that names an input).
int execute_transfer(const TransferOptions& options, std::ostream& out, std::ostream& err);

}  // namespace korvan
