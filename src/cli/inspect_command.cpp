#include "cli/inspect_command.h"

#include <CLI/CLI.hpp>
#include <ostream>

#include "cli/structure_json.h"
#include "core/gaussian/read_log_gaussian.h"
#include "core/report/structure_text.h"

namespace korvan {

CLI::App* add_inspect_command(CLI::App& app, InspectOptions& options) {
  CLI::App* inspect = app.add_subcommand("inspect", "Show every job of a Gaussian output file");
  inspect->add_option("FILE", options.file, "Gaussian output file")->required();
  inspect->add_flag("--json", options.json, "Print the parsed fields as JSON");
  return inspect;
}

int run_inspect(const InspectOptions& options, std::ostream& out, std::ostream& err) {
  try {
    read_log_gaussian reader(options.file);
    if (options.json) {
      nlohmann::ordered_json structures = nlohmann::ordered_json::array();
      for (const auto& estructura : reader.Estructuras) structures.push_back(structure_json(*estructura));
      out << nlohmann::ordered_json{{"file", options.file}, {"structures", structures}}.dump(2) << '\n';
    } else {
      for (std::size_t i = 0; i < reader.Estructuras.size(); ++i)
        out << "--- Job " << i + 1 << " ---\n" << format_structure(*reader.Estructuras[i]);
    }
    return 0;
  } catch (const ReadError& error) {
    err << "korvan-cli: " << error.what() << '\n';
    return 1;
  }
}

}  // namespace korvan
