#pragma once
// One korvan-cli command as a row of the command table (cli/commands.cpp):
// its name and one-line description, the registration of its options, and
// its run once the command line was parsed.

#include <functional>
#include <iosfwd>
#include <memory>
#include <string_view>

namespace CLI {
class App;
}

namespace korvan {

// Runs a parsed command; gives the exit code (0 done, 1 a failed read, check,
// run or save, 2 a usage error).
using CommandRun = std::function<int(std::ostream& out, std::ostream& err)>;

// A command whose options are registered on its app: the run that reads the
// values they were parsed into, and the return of those values to what they
// were before any parse, so that one app parses one command line after
// another (CLI11 clears only its own record of a parse).
struct RegisteredCommand {
  CommandRun run;
  std::function<void()> restore_defaults;
};

struct Command {
  std::string_view name;
  std::string_view description;  // the line `korvan-cli --help` lists
  // Registers the options on the command's own CLI11 app.
  std::function<RegisteredCommand(CLI::App& command)> add_options;
};

// A row from the command's two functions:
// `void add_<name>_options(CLI::App&, <Name>Options&)` and
// `int execute_<name>(const <Name>Options&, std::ostream& out, std::ostream& err)`.
template <class Options>
Command command_row(std::string_view name, std::string_view description, void (*add)(CLI::App&, Options&),
                    int (*execute)(const Options&, std::ostream&, std::ostream&)) {
  return {name, description, [add, execute](CLI::App& command) -> RegisteredCommand {
            auto options = std::make_shared<Options>();
            add(command, *options);
            // What the registration itself put in the options (a CLI11 default_val) is a default too.
            auto defaults = std::make_shared<const Options>(*options);
            return {[options, execute](std::ostream& out, std::ostream& err) { return execute(*options, out, err); },
                    [options, defaults] { *options = *defaults; }};
          }};
}

}  // namespace korvan
