#include "cli/failure_report.h"

#include <ostream>

#include "core/engine/check_failure.h"
#include "core/report/terminal_text.h"

namespace korvan {

void report_failure(std::ostream& err, std::string_view title, std::string_view text) {
  err << CLI_PREFIX << terminal_text(title) << ": " << terminal_text(text) << '\n';
}

void report_failure(std::ostream& err, const CheckFailure& failure) {
  report_failure(err, failure.title, failure.text);
}

}  // namespace korvan
