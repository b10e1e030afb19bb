#pragma once
// The results file's text: every record block in run order. It is written
// with write_text_file (core/files/text_file_writer.h).

#include <string>
#include <vector>

namespace korvan {

class Ejecucion;

// The whole file's text with LF line ends.
std::string results_file_text(const std::vector<Ejecucion>& records);

}  // namespace korvan
