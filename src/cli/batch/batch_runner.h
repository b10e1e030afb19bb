#pragma once
// A whole batch: read the table, read every distinct file once in parallel,
// compute the rows in parallel, report and write them in table order.

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "cli/batch/file_cache.h"
#include "cli/picture_options.h"
#include "core/kinetics/rate_units.h"

namespace korvan {

struct BatchOptions {
  std::filesystem::path table;
  std::optional<std::filesystem::path> save;       // the results file of the kept rows
  std::optional<std::filesystem::path> csv;        // the summary as CSV
  std::optional<std::filesystem::path> json;       // the summary as JSON
  std::optional<std::filesystem::path> reactions;  // the reactions, as CSV or JSON by the extension
  std::optional<std::filesystem::path> profiles;   // folder for the energy-profile diagrams
  std::string profile_format = "png";              // of those diagrams: png or svg
  bool profile_enthalpy = false;                   // they show enthalpies instead of free energies
  PictureOptions picture;                          // their --profile-size and --dpi
  std::string units = "molar";                     // or "molecule": of the summaries and reactions
  unsigned threads = 0;                            // file readers and row workers; 0: one per core
  bool stderr_is_terminal = false;                 // a terminal of its own: allows the progress line
};

// The threads a batch asked for `asked` threads runs on: `asked`, or for 0
// one per core the process may run on (under `taskset` or a container's CPU
// set that is fewer than the machine has).
unsigned batch_threads(unsigned asked);

// Gives the exit code: 0 when every row is ok or a warning, 1 when a row
// failed or an output could not be written, 2 for a table that cannot be used.
// `reader` reads each distinct file once; tests pass one that counts reads.
int run_batch(const BatchOptions& options, std::ostream& out, std::ostream& err,
              const FileReader& reader = output_file_reader());

}  // namespace korvan
