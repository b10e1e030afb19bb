#pragma once
// `korvan-cli scan`: one pathway's rate constant over a range of
// temperatures, with its Arrhenius, modified Arrhenius and Eyring fits.

#include <iosfwd>
#include <string>

#include "cli/run_command.h"

namespace CLI {
class App;
}

namespace korvan {

struct ScanOptions {
  RunOptions pathway;        // the species, jobs and conditions, as `run` takes them
  std::string temperatures;  // FROM:TO:STEP or T1,T2,...
  std::string tunnelling = "eckart";
  double scale = 1.0;
  std::string qs = "none";
  std::string qh = "none";
  double cutoff = 100.0;
  std::string csv;  // empty: not written
  std::string json;
  std::string plot;  // .svg or .png
};

// Registers the subcommand; the options are filled when it is parsed.
CLI::App* add_scan_command(CLI::App& app, ScanOptions& options);

// Exit code: 0 done (rows without a rate say why, and still count as done),
// 1 a failed read, check or write, 2 a usage error (a bad range or option).
int execute_scan(const ScanOptions& options, std::ostream& out, std::ostream& err);

}  // namespace korvan
