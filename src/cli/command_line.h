#pragma once
// korvan-cli's command line: the subcommands, the usage errors (exit 2), and
// the run of the subcommand given. main() only wires it to the process.

#include <iosfwd>

namespace korvan {

// Parses the arguments and runs the subcommand; gives the exit code.
int run_command_line(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace korvan
