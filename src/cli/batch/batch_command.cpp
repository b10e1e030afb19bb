#include "cli/batch/batch_command.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "cli/batch/batch_reactions.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace korvan {
namespace {

bool stderr_is_terminal() {
#ifdef _WIN32
  return _isatty(_fileno(stderr)) != 0;
#else
  return isatty(fileno(stderr)) != 0;
#endif
}

}  // namespace

CLI::App* add_batch_command(CLI::App& app, BatchOptions& options) {
  CLI::App* batch = app.add_subcommand("batch", "Run every pathway of a CSV table");
  batch->add_option("TABLE", options.table, "CSV table, one pathway per row")->required()->type_name("FILE");
  batch->add_option("--save", options.save, "Write the results file of the rows that ran")->type_name("FILE");
  batch->add_option("--csv", options.csv, "Write a summary of every row as CSV")->type_name("FILE");
  batch->add_option("--json", options.json, "Write a summary of every row as JSON")->type_name("FILE");
  batch->add_option("--reactions", options.reactions, "Write each reaction's overall rate constant (.csv or .json)")
      ->type_name("FILE")
      ->check(CLI::Validator(
          [](const std::string& path) {
            return reactions_format(path) ? std::string() : "the file must end in .csv or .json: " + path;
          },
          "FILE.csv|FILE.json"));
  batch->add_option("--jobs", options.threads, "Files read at once (default: one per core)")
      ->type_name("N")
      ->check(CLI::Range(1u, 1024u));
  return batch;
}

int execute_batch(BatchOptions options, std::ostream& out, std::ostream& err) {
  options.stderr_is_terminal = stderr_is_terminal();
  return run_batch(options, out, err);
}

}  // namespace korvan
