#pragma once
// The bytes of a file, block by block, for the line splitter of any reader.

#include <stdexcept>
#include <string>

#include "core/input/line_splitter.h"

namespace korvan {

// Thrown by a block source when the bytes cannot be read ("cannot read: Is a
// directory"); the reader reports it with the line it had reached.
class BlockReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Opens `path`; the source gives its bytes and closes it when dropped. Throws
// ReadError("{display_name}: cannot open: {reason}") when it cannot be opened.
LineSplitter::ReadBlock open_file_blocks(const std::string& path, const std::string& display_name);

// The bytes of `text`; `text` must outlive the source.
LineSplitter::ReadBlock text_blocks(std::string_view text);

// The file name without its folders, as read errors name the file.
std::string display_file_name(const std::string& path);

}  // namespace korvan
