// korvan._korvan: korvan-cli's commands, run in process for the Python
// package. Every call parses its arguments and runs its command exactly as
// korvan-cli does, so a script and the command line share one run path, one
// set of checks and one JSON.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <CLI/CLI.hpp>
#include <new>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/document_stream.h"
#include "core/version.h"
#include "python/python_document.h"

namespace {

namespace py = pybind11;

// Runs `korvan-cli ARGUMENTS...` with `out` as its stdout; gives its exit
// code. The interpreter lock is released while the command reads and
// computes, so Python threads run commands in parallel.
int run_released(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  py::gil_scoped_release unlocked;
  std::vector<const char*> argv{"korvan-cli"};
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  try {
    return korvan::run_command_line_in_process(static_cast<int>(argv.size()), argv.data(), out, err);
  } catch (const std::bad_alloc&) {
    err << "korvan-cli: out of memory\n";
    return 1;
  }
}

// (exit code, stdout, stderr) of `korvan-cli ARGUMENTS...`, as bytes.
std::tuple<int, py::bytes, py::bytes> call(const std::vector<std::string>& arguments) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = run_released(arguments, out, err);
  return {code, py::bytes(std::move(out).str()), py::bytes(std::move(err).str())};
}

// Python's cyclic garbage collector off for a scope, as it was before after it.
class CollectorPaused {
 public:
  CollectorPaused() : was_on_(PyGC_Disable() != 0) {}
  ~CollectorPaused() {
    if (was_on_) PyGC_Enable();
  }
  CollectorPaused(const CollectorPaused&) = delete;
  CollectorPaused& operator=(const CollectorPaused&) = delete;

 private:
  bool was_on_;
};

// (exit code, result, files, stderr) of `korvan-cli ARGUMENTS...`: the result
// is the command's JSON document as Python values when the command printed
// one (inspect, thermo --json), else its stdout as bytes; files the texts of
// its JSON files (--json FILE) as bytes, by the path given, which are handed
// over and never written.
std::tuple<int, py::object, py::dict, py::bytes> call_for_document(const std::vector<std::string>& arguments) {
  korvan::DocumentStream out;
  std::ostringstream err;
  const int code = run_released(arguments, out, err);
  py::object result;
  if (out.document()) {
    // The document's dicts and lists hold no cycle: the collector would only
    // walk the growing tree again and again while it is made.
    const CollectorPaused paused;
    result = korvan::python_value(*out.document());
  } else {
    result = py::bytes(std::move(out).str());
  }
  py::dict files;
  for (const auto& [path, text] : out.files()) files[py::str(path)] = py::bytes(text);
  return {code, std::move(result), std::move(files), py::bytes(std::move(err).str())};
}

// The options of one command as korvan-cli defines them: for each, a dict of
// "name" (as on the command line, "--react1-job", or the positional's name),
// "positional", "flag", "repeatable", "required", "value_name", "help" and
// "default". The package builds each function's keywords from it, so that
// every option of the command line is a keyword of the same name.
py::list describe(const std::string& command) {
  const korvan::CommandLine line(command);
  const CLI::App* subcommand = line.app().get_subcommand(command);
  py::list options;
  for (const CLI::Option* option : subcommand->get_options()) {
    if (option == subcommand->get_help_ptr()) continue;
    py::dict entry;
    const bool positional = option->get_lnames().empty();
    entry["name"] = positional ? option->get_name() : "--" + option->get_lnames().front();
    entry["positional"] = positional;
    entry["flag"] = option->get_expected_max() == 0;
    entry["repeatable"] =
        option->get_expected_max() > 1 || option->get_multi_option_policy() == CLI::MultiOptionPolicy::TakeAll;
    entry["required"] = option->get_required();
    entry["value_name"] = option->get_type_name();
    entry["help"] = option->get_description();
    entry["default"] = option->get_default_str();
    options.append(entry);
  }
  return options;
}

// (name, description) of each of korvan-cli's commands, in the order of its help.
std::vector<std::pair<std::string, std::string>> commands() {
  std::vector<std::pair<std::string, std::string>> rows;
  for (const korvan::Command& command : korvan::korvan_cli_commands())
    rows.emplace_back(command.name, command.description);
  return rows;
}

}  // namespace

PYBIND11_MODULE(_korvan, module) {
  module.doc() = "korvan-cli's commands in process; use the functions of the package korvan";
  module.attr("version") = std::string(korvan::VERSION);
  module.def("call", &call, py::arg("arguments"),
             "Runs korvan-cli with these arguments; gives (exit code, stdout bytes, stderr bytes).");
  module.def("call_for_document", &call_for_document, py::arg("arguments"),
             "Runs korvan-cli with these arguments; gives (exit code, its JSON document as dicts and lists, or its "
             "stdout bytes when it printed no document, the texts of its JSON files by path, stderr bytes).");
  module.def("commands", &commands, "(name, description) of each korvan-cli command.");
  module.def("describe", &describe, py::arg("command"), "The options of one korvan-cli command, as dicts.");
}
