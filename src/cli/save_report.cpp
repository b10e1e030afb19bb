#include "cli/save_report.h"

#include "cli/failure_report.h"
#include "core/report/save_error_title.h"

namespace korvan {

void report_save_error(std::ostream& err, const SaveError& error) {
  report_failure(err, SAVE_ERROR_TITLE, error.what());
}

bool write_output_file(const std::filesystem::path& path, const std::string& text, std::ostream& err) {
  try {
    write_text_file(path, text);
    return true;
  } catch (const SaveError& error) {
    report_save_error(err, error);
    return false;
  }
}

}  // namespace korvan
