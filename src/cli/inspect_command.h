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

// Registers the options on the command; they are filled when it is parsed.
void add_inspect_options(CLI::App& command, InspectOptions& options);

// Prints the file's jobs; gives the exit code (1 for a failed read).
int execute_inspect(const InspectOptions& options, std::ostream& out, std::ostream& err);

}  // namespace korvan
