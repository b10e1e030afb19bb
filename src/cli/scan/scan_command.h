#pragma once
// `korvan-cli scan`: one pathway's rate constant over a range of
// temperatures, with its Arrhenius, modified Arrhenius and Eyring fits.

#include <array>
#include <iosfwd>
#include <string>
#include <string_view>

#include "cli/run_command.h"
#include "cli/transfer/transfer_command.h"
#include "cli/treatment_options.h"
#include "core/scan/scan_result.h"

namespace CLI {
class App;
}

namespace korvan {

// What a scan computes: a pathway through its transition state, or a single
// electron transfer by Marcus theory (no --ts; --vertical1 and --vertical2, or
// --lambda).
inline constexpr std::array<std::string_view, 2> SCAN_KIND_NAMES = {"tst", "electron-transfer"};

struct ScanOptions {
  std::string kind = "tst";  // a SCAN_KIND_NAMES name
  RunOptions pathway;        // the species, jobs and conditions, as `run` takes them
  // An electron transfer's vertical single points or λ; the rest of a
  // transfer's options come from `pathway`.
  TransferOptions transfer;
  std::string temperatures;  // FROM:TO:STEP or T1,T2,...
  std::string tunnelling = "eckart";
  TreatmentOptions treatment;  // --scale, --qs, --qh, --cutoff
  std::string csv;             // empty: not written
  std::string json;
  std::string plot;        // .svg or .png
  PictureOptions picture;  // --profile-size, --dpi
  std::string plot_size;   // --plot-size, the other name of --profile-size
};

// Registers the options on the command; they are filled when it is parsed.
void add_scan_options(CLI::App& command, ScanOptions& options);

// Exit code: 0 done (rows without a rate say why, and still count as done),
// 1 a failed read, check or write, 2 a usage error (a bad range or option,
// an option that does not fit the kind).
int execute_scan(const ScanOptions& options, std::ostream& out, std::ostream& err);

// The scan's text on stdout and its --csv, --json and --plot files; 0, or 1
// when a file was not written or no temperature gave a rate.
int write_scan(const ScanOptions& options, const ScanResult& result, std::ostream& out, std::ostream& err);

}  // namespace korvan
