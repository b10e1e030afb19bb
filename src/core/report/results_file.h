#pragma once
// The results file's text: every record block in run order. It is written
// with write_text_file (core/files/text_file_writer.h).

#include <cstddef>
#include <string>
#include <vector>

namespace korvan {

class Ejecucion;

// The whole file's text with LF line ends.
std::string results_file_text(const std::vector<Ejecucion>& records);

// A block computed between runs, such as an electron-transfer step
// (electron_transfer_block): it follows the first `after_runs` records.
struct InterleavedBlock {
  std::size_t after_runs = 0;
  std::string text;
};

// The records' blocks with `blocks` (in the order computed) among them.
std::string results_file_text(const std::vector<Ejecucion>& records, const std::vector<InterleavedBlock>& blocks);

}  // namespace korvan
