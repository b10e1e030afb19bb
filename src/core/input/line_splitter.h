#pragma once
// Cuts a byte stream into lines. CR LF, LF and a lone CR each end a line;
// every line is handed out with one LF at its end. A last line without a line
// end is not handed out: the file was cut while it was written, and the line
// may hold part of a number ("Free Energies= -590.14" of -590.149807).
// Only the current line and one block are held, whatever the file's size.

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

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
  bool next(std::string_view& line) {
    // Nearly every line lies whole inside the block: its end by memchr.
    if (begin_ < end_) {
      const std::size_t at = find_line_end();
      if (at < end_ && at - begin_ <= max_line_bytes_) {
        line = take_line(at);
        return true;
      }
    }
    return next_across_blocks(line);
  }

 private:
  bool refill();
  // The first CR or LF at or after begin_, or end_. The next CR is searched
  // for once and kept until a line passes it, so that a block without CRs
  // (the usual text) costs one search for them, not one per line.
  std::size_t find_line_end() {
    const char* base = block_.get();
    const void* lf = std::memchr(base + begin_, '\n', end_ - begin_);
    const std::size_t limit = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - base) : end_;
    if (!next_cr_known_ || next_cr_ < begin_) find_next_cr();
    return limit < next_cr_ ? limit : next_cr_;
  }
  void find_next_cr();
  // The line from begin_ to its end at `line_end` (a CR or LF inside the
  // block), with a LF in place of a CR; begin_ moves past the line end.
  std::string_view take_line(std::size_t line_end) {
    char* base = block_.get();
    const std::size_t start = begin_;
    begin_ = line_end + 1;
    if (base[line_end] == '\r') end_cr_line(line_end);
    return std::string_view(base + start, line_end + 1 - start);
  }
  void end_cr_line(std::size_t line_end);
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
