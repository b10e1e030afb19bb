#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "cli/batch/batch_command.h"
#include "cli/fractions_command.h"
#include "cli/inspect_command.h"
#include "cli/run_command.h"
#include "cli/scan/scan_command.h"
#include "cli/thermo_command.h"
#include "cli/usage_error.h"
#include "core/version.h"

namespace korvan {
namespace {

// "inspect, run and batch": the subcommands' names in the order of the help.
template <std::size_t N>
std::string command_names(const std::array<CLI::App*, N>& subcommands) {
  std::string names;
  for (std::size_t i = 0; i < N; ++i) {
    if (i > 0) names += i + 1 == N ? " and " : ", ";
    names += subcommands[i]->get_name();
  }
  return names;
}

// Arguments that no subcommand took, in the order given (CLI11's own message
// lists them last first); the first of them names an unknown subcommand when
// none was given.
int unexpected_arguments(std::ostream& err, const std::vector<std::string>& extras, bool subcommand_given,
                         const std::string& commands) {
  if (!subcommand_given && !extras.front().starts_with('-'))
    return usage_error(err, "Unknown command " + extras.front() + ": the commands are " + commands);
  std::string text =
      extras.size() > 1 ? "The following arguments were not expected:" : "The following argument was not expected:";
  for (const std::string& extra : extras) (text += ' ') += extra;
  return usage_error(err, text);
}

}  // namespace

int run_command_line(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CLI::App app{"Korvan: rate constants from Gaussian and ORCA outputs", "korvan-cli"};
  app.allow_extras();  // reported below, in their order
  app.set_version_flag("--version", std::string(NAME_AND_VERSION), "Print the version and exit");
  InspectOptions inspect_options;
  CLI::App* inspect = add_inspect_command(app, inspect_options);
  RunOptions run_options;
  CLI::App* run = add_run_command(app, run_options);
  BatchOptions batch_options;
  CLI::App* batch = add_batch_command(app, batch_options);
  FractionsOptions fractions_options;
  CLI::App* fractions = add_fractions_command(app, fractions_options);
  ScanOptions scan_options;
  CLI::App* scan = add_scan_command(app, scan_options);
  ThermoOptions thermo_options;
  CLI::App* thermo = add_thermo_command(app, thermo_options);
  const std::array<CLI::App*, 6> subcommands = {inspect, run, batch, fractions, scan, thermo};
  for (CLI::App* subcommand : subcommands) subcommand->allow_extras();

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    const int code = app.exit(error, out, err);
    return code == 0 ? 0 : USAGE_ERROR;
  }
  CLI::App* given = nullptr;
  std::vector<std::string> extras = app.remaining();
  for (CLI::App* subcommand : subcommands) {
    if (!subcommand->parsed()) continue;
    given = subcommand;
    for (std::string& extra : subcommand->remaining()) extras.push_back(std::move(extra));
  }
  if (!extras.empty()) return unexpected_arguments(err, extras, given != nullptr, command_names(subcommands));
  if (given == nullptr) return usage_error(err, "A subcommand is required");

  if (given == inspect) return execute_inspect(inspect_options, out, err);
  if (given == run) return execute_run(run_options, out, err);
  if (given == fractions) return execute_fractions(fractions_options, out, err);
  if (given == scan) return execute_scan(scan_options, out, err);
  if (given == thermo) return execute_thermo(thermo_options, out, err);
  return execute_batch(batch_options, out, err);
}

}  // namespace korvan
