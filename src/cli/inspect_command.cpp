#include "cli/inspect_command.h"

#include <CLI/CLI.hpp>
#include <ostream>

#include "cli/structure_json.h"
#include "core/reading/read_output.h"
#include "core/report/structure_text.h"
#include "core/report/terminal_text.h"

namespace korvan {

CLI::App* add_inspect_command(CLI::App& app, InspectOptions& options) {
  CLI::App* inspect = app.add_subcommand("inspect", "Show every job of a Gaussian or ORCA output file");
  inspect->add_option("FILE", options.file, "Gaussian or ORCA output file")->required();
  inspect->add_flag("--json", options.json, "Print the parsed fields as JSON");
  return inspect;
}

int execute_inspect(const InspectOptions& options, std::ostream& out, std::ostream& err) {
  try {
    const OutputReading reading = read_output(options.file);
    if (options.json) {
      nlohmann::ordered_json structures = nlohmann::ordered_json::array();
      for (const auto& estructura : reading.structures) structures.push_back(structure_json(*estructura));
      // The name as every message writes it: bytes that are not UTF-8 become U+FFFD.
      const nlohmann::ordered_json document = {
          {"file", valid_utf8_text(options.file)}, {"program", program_label(reading)}, {"structures", structures}};
      out << document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    } else {
      for (std::size_t i = 0; i < reading.structures.size(); ++i)
        out << "--- Job " << i + 1 << " ---\n" << terminal_text(format_structure(*reading.structures[i]));
    }
    return 0;
  } catch (const ReadError& error) {
    err << "korvan-cli: " << terminal_text(options.file) << ": " << terminal_text(error.where_and_why()) << '\n';
    return 1;
  }
}

}  // namespace korvan
