#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/help_formatter.h"
#include "cli/usage_error.h"
#include "core/version.h"

namespace korvan {
namespace {

// "inspect, run and batch": the commands' names in the order of the help.
std::string command_names() {
  const std::span<const Command> commands = korvan_cli_commands();
  std::string names;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    if (i > 0) names += i + 1 == commands.size() ? " and " : ", ";
    names += commands[i].name;
  }
  return names;
}

// Arguments that no command took, in the order given (CLI11's own message
// lists them last first); the first of them names an unknown command when
// none was given.
int unexpected_arguments(std::ostream& err, const std::vector<std::string>& extras, bool command_given) {
  if (!command_given && !extras.front().starts_with('-'))
    return usage_error(err, "Unknown command " + extras.front() + ": the commands are " + command_names());
  std::string text =
      extras.size() > 1 ? "The following arguments were not expected:" : "The following argument was not expected:";
  for (const std::string& extra : extras) (text += ' ') += extra;
  return usage_error(err, text);
}

}  // namespace

CommandLine::CommandLine(std::string_view only)
    : app_(std::make_unique<CLI::App>("Korvan: rate constants from Gaussian and ORCA outputs", "korvan-cli")) {
  use_usage_error_form(*app_);
  app_->formatter(std::make_shared<HelpFormatter>());
  app_->allow_extras();  // reported by run(), in their order
  app_->set_version_flag("--version", std::string(NAME_AND_VERSION), "Print the version and exit");
  const std::span<const Command> commands = korvan_cli_commands();
  const bool one = std::any_of(commands.begin(), commands.end(), [&](const Command& c) { return c.name == only; });
  for (const Command& command : commands) {
    if (one && command.name != only) continue;
    CLI::App* subcommand = app_->add_subcommand(std::string(command.name), std::string(command.description));
    subcommand->allow_extras();
    commands_.emplace_back(subcommand, command.add_options(*subcommand));
  }
  // After the commands: a footer set before them would be theirs too.
  app_->footer(
      "Structured output: a command that prints one result takes --json as a flag and prints JSON\n"
      "instead of text (inspect, thermo, fractions); a command that writes several outputs takes\n"
      "--json FILE beside them (run, scan, batch).");
}

CommandLine::~CommandLine() = default;

int CommandLine::run(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  if (parsed_before_)
    for (auto& [subcommand, registered] : commands_) registered.restore_defaults();
  parsed_before_ = true;
  try {
    app_->parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    const int code = app_->exit(error, out, err);
    return code == 0 ? 0 : USAGE_ERROR;
  }
  const CommandRun* given = nullptr;
  std::vector<std::string> extras = app_->remaining();
  for (auto& [subcommand, registered] : commands_) {
    if (!subcommand->parsed()) continue;
    given = &registered.run;
    for (std::string& extra : subcommand->remaining()) extras.push_back(std::move(extra));
  }
  if (!extras.empty()) return unexpected_arguments(err, extras, given != nullptr);
  if (given == nullptr) return usage_error(err, "A subcommand is required");
  return (*given)(out, err);
}

int run_command_line(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  // The command named first is the only one registered: a script that runs
  // many commands pays for one command's options, not every command's.
  return CommandLine(argc > 1 ? argv[1] : "").run(argc, argv, out, err);
}

int run_command_line_in_process(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  const std::string_view name = argc > 1 ? argv[1] : "";
  const std::span<const Command> commands = korvan_cli_commands();
  if (std::none_of(commands.begin(), commands.end(), [&](const Command& c) { return c.name == name; }))
    return run_command_line(argc, argv, out, err);
  thread_local std::map<std::string, std::unique_ptr<CommandLine>, std::less<>> lines;
  auto line = lines.find(name);
  if (line == lines.end()) line = lines.emplace(std::string(name), std::make_unique<CommandLine>(name)).first;
  return line->second->run(argc, argv, out, err);
}

}  // namespace korvan
