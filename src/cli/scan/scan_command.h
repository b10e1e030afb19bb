#pragma once
// `korvan-cli scan`: one pathway's rate constant over a range of
// temperatures, with its Arrhenius, modified Arrhenius and Eyring fits.

#include <iosfwd>
#include <string>

#include "cli/run_command.h"
#include "cli/treatment_options.h"

namespace CLI {
class App;
}

namespace korvan {

struct ScanOptions {
  RunOptions pathway;        // the species, jobs and conditions, as `run` takes them
  std::string temperatures;  // FROM:TO:STEP or T1,T2,...
  std::string tunnelling = "eckart";
  TreatmentOptions treatment;  // --scale, --qs, --qh, --cutoff
  std::string csv;             // empty: not written
  std::string json;
  std::string plot;  // .svg or .png
};

// Registers the options on the command; they are filled when it is parsed.
void add_scan_options(CLI::App& command, ScanOptions& options);

// Exit code: 0 done (rows without a rate say why, and still count as done),
// 1 a failed read, check or write, 2 a usage error (a bad range or option).
int execute_scan(const ScanOptions& options, std::ostream& out, std::ostream& err);

}  // namespace korvan
