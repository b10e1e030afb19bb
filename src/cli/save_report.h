#pragma once
// korvan-cli's report of a file it could not write: one line on stderr,
// "korvan-cli: Save error: <reason>", the reason (which holds the user's path)
// made safe for a terminal.

#include <filesystem>
#include <ostream>
#include <string>

#include "core/files/text_file_writer.h"

namespace korvan {

void report_save_error(std::ostream& err, const SaveError& error);

// Writes `text` to `path` atomically; when it cannot, reports why on `err`
// and gives false.
bool write_output_file(const std::filesystem::path& path, const std::string& text, std::ostream& err);

}  // namespace korvan
