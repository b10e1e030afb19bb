#pragma once
// What the window says when a read fails before or outside a reader, where
// no ReadError gives the text.

#include <string>
#include <string_view>

namespace korvan {

// No thread could be started for the read (a process limit):
// "{file name}: cannot start reading: {reason}".
std::string reading_not_started_text(std::string_view file_name, std::string_view reason);

// A read that ended with something other than a standard exception:
// "{path}: the file could not be read".
std::string unreadable_file_text(std::string_view path);

// A file in which neither reader finds a job (a text that is no
// quantum-chemistry output, an empty file):
// "{file}: not recognised as a Gaussian or ORCA output".
std::string not_recognised_text(std::string_view file);

}  // namespace korvan
