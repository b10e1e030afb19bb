#pragma once
// `korvan-cli batch TABLE.csv [--save RESULTS.txt] [--csv SUMMARY.csv]
// [--json SUMMARY.json] [--jobs N]`: many pathways from one table.

#include <iosfwd>

#include "cli/batch/batch_runner.h"

namespace CLI {
class App;
}

namespace korvan {

// Registers the options on the command; they are filled when it is parsed.
void add_batch_options(CLI::App& command, BatchOptions& options);

// Runs the parsed batch with the process's stderr as the progress terminal.
int execute_batch(const BatchOptions& options, std::ostream& out, std::ostream& err);

}  // namespace korvan
