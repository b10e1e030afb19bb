#include "cli/inspect_command.h"

#include <CLI/CLI.hpp>
#include <optional>
#include <ostream>

#include "cli/document_stream.h"
#include "cli/failure_report.h"
#include "cli/output_spool.h"
#include "core/files/text_file_writer.h"
#include "core/reading/read_failure_texts.h"
#include "core/reading/read_output.h"
#include "core/report/structure_json.h"
#include "core/report/structure_text.h"
#include "core/report/terminal_text.h"

namespace korvan {

void add_inspect_options(CLI::App& command, InspectOptions& options) {
  CLI::App* inspect = &command;
  inspect->add_option("FILE", options.file, "Gaussian or ORCA output file")->required();
  inspect->add_flag("--json", options.json, "Print the parsed fields as JSON");
}

namespace {

// A JSON text with every line `blanks` further in (its strings hold no line feed).
std::string indented(const std::string& text, std::string_view blanks) {
  std::string lines(blanks);
  lines.reserve(text.size() + text.size() / 8);
  for (char c : text) {
    lines += c;
    if (c == '\n') lines += blanks;
  }
  return lines;
}

std::string json_text(const nlohmann::ordered_json& value) {
  return value.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

// Each job's text is made as soon as the reader has it and goes to a spool,
// so that memory holds one job whatever the file's size; the spool reaches
// stdout only when the whole read succeeded, as a whole document would.
// A caller that takes the document (document_stream.h) holds every job's
// JSON until the read ends, as it holds the document it is given.
int execute_inspect(const InspectOptions& options, std::ostream& out, std::ostream& err) {
  try {
    DocumentStream* receiver = options.json ? document_receiver(out) : nullptr;
    std::optional<OutputSpool> spool;
    if (!receiver) spool.emplace();
    nlohmann::ordered_json structures = nlohmann::ordered_json::array();
    std::size_t jobs = 0;
    const OutputReading reading = read_output_jobs(options.file, [&](const std::shared_ptr<Estructura>& job) {
      ++jobs;
      if (receiver)
        structures.push_back(structure_json(*job));
      else if (options.json)
        // An element of the document's "structures" array, two levels in.
        spool->append((jobs == 1 ? "\n" : ",\n") + indented(json_text(structure_json(*job)), "    "));
      else
        spool->append("--- Job " + std::to_string(jobs) + " ---\n" + terminal_text(format_structure(*job)));
    });
    if (jobs == 0) {
      err << "korvan-cli: " << terminal_text(not_recognised_text(options.file)) << '\n';
      return 1;
    }
    if (spool) spool->check();  // nothing on stdout when the spool failed
    if (receiver) {
      receiver->take({{"file", valid_utf8_text(options.file)},
                      {"program", program_label(reading)},
                      {"structures", std::move(structures)}});
    } else if (options.json) {
      // The document's keys in order; the name as every message writes it:
      // bytes that are not UTF-8 become U+FFFD.
      out << "{\n  \"file\": " << json_text(valid_utf8_text(options.file))
          << ",\n  \"program\": " << json_text(program_label(reading)) << ",\n  \"structures\": [";
      spool->copy_to(out);
      out << "\n  ]\n}\n";
    } else {
      spool->copy_to(out);
    }
    return 0;
  } catch (const ReadError& error) {
    report_failure(err, options.file, error.where_and_why());
    return 1;
  } catch (const SpoolError& error) {
    report_failure(err, error.place(), error.reason());
    return 1;
  } catch (const SaveError& error) {
    report_failure(err, "cannot write output", error.what());
    return 1;
  }
}

}  // namespace korvan
