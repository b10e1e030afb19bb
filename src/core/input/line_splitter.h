#pragma once
// Cuts a byte stream into lines. CR LF, LF and a lone CR each end a line;
// every line is handed out with one LF at its end (the last may have none).
// Only the current line and one block are held, whatever the file's size.

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/gaussian/line_filter.h"
#include "core/gaussian/log_line.h"

namespace korvan {

// No Gaussian line comes near this; a longer one means the bytes are not a
// text output (a checkpoint or scratch file, a stream without line ends), and
// holding it would let one line take all memory.
inline constexpr std::size_t MAX_LINE_BYTES = std::size_t{16} << 20;

// Thrown by LineSplitter::next when a line runs past its limit.
class LineTooLong : public std::length_error {
 public:
  using std::length_error::length_error;
};

class LineSplitter {
 public:
  // Fills the buffer with up to `capacity` bytes; gives 0 at the end.
  using ReadBlock = std::function<std::size_t(char* buffer, std::size_t capacity)>;

  // 256 KiB blocks stay in the core's cache from the copy out of the kernel
  // to the scan of their lines, in a quarter of the reads of 64 KiB ones.
  explicit LineSplitter(ReadBlock read_block, std::size_t block_size = 1 << 18,
                        std::size_t max_line_bytes = MAX_LINE_BYTES);

  // The next line, valid until the next call; false at the end of the input.
  // Throws LineTooLong when the line without its end exceeds max_line_bytes.
  bool next(std::string_view& line);
  // The same, with the tracked bytes and pairs of the line (a second pass).
  bool next(std::string_view& line, ByteSet& bytes);
  // The next line that matters to `filter`; the lines passed over on the
  // way are added to `passed_over` as they go.
  bool next(std::string_view& line, const LineFilter& filter, long long& passed_over);

 private:
  bool refill();
  std::size_t find_line_end();
  std::string_view take_line(std::size_t line_end);
  bool next_across_blocks(std::string_view& line);

  ReadBlock read_block_;
  // Left uninitialised: a small file touches only the bytes it fills.
  std::unique_ptr<char[]> block_;
  std::size_t block_size_;
  std::size_t max_line_bytes_;
  std::size_t begin_ = 0;         // first unconsumed byte of the block
  std::size_t end_ = 0;           // bytes in the block
  bool skip_leading_lf_ = false;  // the previous block ended in a CR
  bool at_end_ = false;
  bool next_cr_known_ = false;  // next_cr_ holds the block's first CR at or after the last search
  std::size_t next_cr_ = 0;     // or end_ when there is none
  std::string long_line_;       // a line that runs over block boundaries
};

}  // namespace korvan
