#include "cli/batch/batch_command.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "cli/batch/progress_line.h"
#include "cli/number_options.h"
#include "cli/run_command.h"
#include "core/report/reactions_file.h"

namespace korvan {

void add_batch_options(CLI::App& command, BatchOptions& options) {
  CLI::App* batch = &command;
  batch->add_option("TABLE", options.table, "CSV table, one pathway per row")->required()->type_name("FILE");
  batch->add_option("--save", options.save, "Write the results file of the rows that ran")->type_name("FILE");
  batch->add_option("--csv", options.csv, "Write a summary of every row as CSV")->type_name("FILE");
  batch->add_option("--json", options.json, "Write a summary of every row as JSON")->type_name("FILE");
  batch->add_option("--reactions", options.reactions, "Write each reaction's overall rate constant (.csv or .json)")
      ->type_name("FILE.csv|FILE.json")
      ->check(CLI::Validator(
          [](const std::string& path) {
            return reactions_format(path) ? std::string() : "the file must end in .csv or .json: " + path;
          },
          ""));
  batch->add_option("--profiles", options.profiles, "Write an energy-profile diagram per row and per reaction")
      ->type_name("DIR");
  batch->add_option("--profile-format", options.profile_format, "Format of those diagrams: png (default) or svg")
      ->type_name("png|svg");
  batch->add_flag("--profile-enthalpy", options.profile_enthalpy, "The diagrams show enthalpies, not free energies");
  add_picture_options(*batch, options.picture, "--profile-size", "the diagrams");
  add_units_option(*batch, options.units, "of --csv, --json, --reactions and the Reactions block");
  batch->add_option("--threads,--jobs", options.threads, "Threads for reading and rows (default: one per core)")
      ->type_name("N")
      ->transform(whole_number_check(1, 1024));
}

int execute_batch(const BatchOptions& options, std::ostream& out, std::ostream& err) {
  BatchOptions with_terminal = options;
  with_terminal.stderr_is_terminal = progress_line_wanted(STDOUT_FILENO, STDERR_FILENO);
  return run_batch(with_terminal, out, err);
}

}  // namespace korvan
