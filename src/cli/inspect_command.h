#pragma once
// `korvan-cli inspect FILE`: every job of a Gaussian file as the viewer shows it.

#include <iosfwd>
#include <string>

namespace CLI {
class App;
}

namespace korvan {

struct InspectOptions {
  std::string file;
  bool json = false;
};

// Registers the subcommand; the options are filled when it is parsed.
CLI::App* add_inspect_command(CLI::App& app, InspectOptions& options);

// Prints the file's jobs; gives the exit code (1 for a failed read).
int execute_inspect(const InspectOptions& options, std::ostream& out, std::ostream& err);

}  // namespace korvan
