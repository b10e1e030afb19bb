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
#include "cli/usage_error.h"

namespace korvan {
namespace {

// Arguments that no subcommand took, in the order given (CLI11's own message
// lists them last first); the first of them names an unknown subcommand when
// none was given.
int unexpected_arguments(std::ostream& err, const std::vector<std::string>& extras, bool subcommand_given) {
  if (!subcommand_given && !extras.front().starts_with('-'))
    return usage_error(
        err, "Unknown command " + extras.front() + ": the commands are inspect, run, batch, fractions and scan");
  std::string text =
      extras.size() > 1 ? "The following arguments were not expected:" : "The following argument was not expected:";
  for (const std::string& extra : extras) (text += ' ') += extra;
  return usage_error(err, text);
}

}  // namespace

int run_command_line(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CLI::App app{"Korvan: rate constants from Gaussian outputs", "korvan-cli"};
  app.allow_extras();  // reported below, in their order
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
  const std::array<CLI::App*, 5> subcommands = {inspect, run, batch, fractions, scan};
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
  if (!extras.empty()) return unexpected_arguments(err, extras, given != nullptr);
  if (given == nullptr) return usage_error(err, "A subcommand is required");

  if (given == inspect) return execute_inspect(inspect_options, out, err);
  if (given == run) return execute_run(run_options, out, err);
  if (given == fractions) return execute_fractions(fractions_options, out, err);
  if (given == scan) return execute_scan(scan_options, out, err);
  return execute_batch(batch_options, out, err);
}

}  // namespace korvan
