#include "core/reading/read_failure_texts.h"

namespace korvan {

std::string reading_not_started_text(std::string_view file_name, std::string_view reason) {
  return std::string(file_name) + ": cannot start reading: " + std::string(reason);
}

std::string unreadable_file_text(std::string_view path) { return std::string(path) + ": the file could not be read"; }

std::string not_recognised_text(std::string_view file) {
  return std::string(file) + ": not recognised as a Gaussian or ORCA output";
}

}  // namespace korvan
