#pragma once
// `korvan-cli batch TABLE.csv [--save RESULTS.txt] [--csv SUMMARY.csv]
// [--json SUMMARY.json] [--jobs N]`: many pathways from one table.

#include <iosfwd>

#include "cli/batch/batch_runner.h"

namespace CLI {
class App;
}

namespace korvan {

// Registers the subcommand; the options are filled when it is parsed.
CLI::App* add_batch_command(CLI::App& app, BatchOptions& options);

// Runs the parsed batch with the process's stderr as the progress terminal.
int execute_batch(BatchOptions options, std::ostream& out, std::ostream& err);

}  // namespace korvan
