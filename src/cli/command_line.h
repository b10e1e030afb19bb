#pragma once
// korvan-cli's command line: the commands of the table (cli/commands.h), the
// usage errors (exit 2), and the run of the command given. main() only wires
// it to the process.

#include <iosfwd>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/command.h"

namespace korvan {

// The program's CLI11 app with every command of the table registered.
class CommandLine {
 public:
  // Every command of the table, or only the one named `only` when the table has it.
  explicit CommandLine(std::string_view only = {});
  ~CommandLine();
  CommandLine(const CommandLine&) = delete;
  CommandLine& operator=(const CommandLine&) = delete;

  // The app, for callers that describe the options (the Python module).
  const CLI::App& app() const { return *app_; }

  // Parses the arguments and runs the command; gives the exit code. Each run
  // starts from the options' defaults, whatever a run before it was given.
  int run(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

 private:
  std::unique_ptr<CLI::App> app_;
  std::vector<std::pair<CLI::App*, RegisteredCommand>> commands_;
  bool parsed_before_ = false;
};

// Parses the arguments and runs the command; gives the exit code.
int run_command_line(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

// As run_command_line, for a caller that runs one command line after another
// in its process (the Python module): each thread keeps the app of each
// command it has run and parses its next command line of that command with
// it, rather than registering every option again.
int run_command_line_in_process(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace korvan
