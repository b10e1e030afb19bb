#pragma once
// Cuts a byte stream into lines. CR LF, LF and a lone CR each end a line;
// every line is handed out with one LF at its end (the last may have none).
// Only the current line and one block are held, whatever the file's size.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace korvan {

class LineSplitter {
 public:
  // Fills the buffer with up to `capacity` bytes; gives 0 at the end.
  using ReadBlock = std::function<std::size_t(char* buffer, std::size_t capacity)>;

  explicit LineSplitter(ReadBlock read_block, std::size_t block_size = 1 << 20);

  // The next line, valid until the next call; false at the end of the input.
  bool next(std::string_view& line);

 private:
  bool refill();

  ReadBlock read_block_;
  std::vector<char> block_;
  std::size_t begin_ = 0;  // first unconsumed byte of the block
  std::size_t end_ = 0;    // bytes in the block
  bool skip_leading_lf_ = false;  // the previous block ended in a CR
  bool at_end_ = false;
  std::string long_line_;  // a line that runs over block boundaries
};

}  // namespace korvan
