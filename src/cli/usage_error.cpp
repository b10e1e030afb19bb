#include "cli/usage_error.h"

#include <CLI/CLI.hpp>
#include <ostream>

#include "cli/failure_report.h"
#include "core/report/terminal_text.h"

namespace korvan {

std::string usage_error_text(std::string_view text) { return std::string(CLI_PREFIX) + terminal_text(text) + '\n'; }

int usage_error(std::ostream& err, std::string_view text) {
  err << usage_error_text(text);
  return USAGE_ERROR;
}

void use_usage_error_form(CLI::App& app) {
  app.failure_message([](const CLI::App*, const CLI::Error& error) { return usage_error_text(error.what()); });
}

}  // namespace korvan
