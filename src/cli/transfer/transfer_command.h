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

// --vertical1, --vertical2 (with their -job options) and --lambda, which
// scan --kind electron-transfer takes too.
void add_vertical_options(CLI::App& command, TransferOptions& options);

// Both verticals or λ, not both; a positive λ and temperature.
std::optional<std::string> transfer_options_error(const TransferOptions& options);

// The request of the options, the files' notes on stderr; none after
// reporting the first file that failed, which `failure` then holds.
std::optional<ElectronTransferRequest> read_transfer_request(const TransferOptions& options, std::ostream& err,
                                                             std::optional<CheckFailure>& failure);

// Exit code: 0 done, 1 a failed read, check, run or save, 2 a usage error
// (both verticals or λ, not both; an output that names an input).
int execute_transfer(const TransferOptions& options, std::ostream& out, std::ostream& err);

}  // namespace korvan
