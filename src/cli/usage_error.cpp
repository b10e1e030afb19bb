#include "cli/usage_error.h"

#include <ostream>

#include "core/report/terminal_text.h"

namespace korvan {

int usage_error(std::ostream& err, const std::string& text) {
  err << terminal_text(text) << "\nRun with --help for more information.\n";
  return USAGE_ERROR;
}

int refused_files_error(std::ostream& err, const std::string& text) {
  err << "korvan-cli: " << text << '\n';
  return USAGE_ERROR;
}

}  // namespace korvan
