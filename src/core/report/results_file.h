#pragma once
// The results file: every record block in run order, written atomically.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvan {

class Ejecucion;

// Raised when saving fails; what() is the system's description of the failure.
class SaveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The whole file's text with LF line ends.
std::string results_file_text(const std::vector<Ejecucion>& records);

// Replaces `target` with `text` (UTF-8, no BOM; CR LF on Windows, LF
// elsewhere) by writing a temporary file beside it and renaming it over the
// target: a failed save leaves an existing file as it was. Throws SaveError.
void write_results_file(const std::filesystem::path& target, const std::string& text);

}  // namespace korvan
