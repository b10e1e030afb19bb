#include "core/input/line_splitter.h"

#include <cstring>

namespace korvan {

LineSplitter::LineSplitter(ReadBlock read_block, std::size_t block_size, std::size_t max_line_bytes)
    : read_block_(std::move(read_block)),
      block_(std::make_unique_for_overwrite<char[]>(block_size)),
      block_size_(block_size),
      max_line_bytes_(max_line_bytes) {}

bool LineSplitter::refill() {
  if (at_end_) return false;
  end_ = read_block_(block_.get(), block_size_);
  begin_ = 0;
  next_cr_known_ = false;
  if (end_ == 0) {
    at_end_ = true;
    return false;
  }
  if (skip_leading_lf_) {
    skip_leading_lf_ = false;
    if (block_[0] == '\n') begin_ = 1;
  }
  return true;
}

void LineSplitter::find_next_cr() {
  const void* cr = std::memchr(block_.get() + begin_, '\r', end_ - begin_);
  next_cr_ = cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - block_.get()) : end_;
  next_cr_known_ = true;
}

// A LF takes the CR's place, and the LF of a CR LF is passed over.
void LineSplitter::end_cr_line(std::size_t line_end) {
  block_[line_end] = '\n';
  if (begin_ == end_)
    skip_leading_lf_ = true;  // its LF, if any, opens the next block
  else if (block_[begin_] == '\n')
    ++begin_;
}

bool LineSplitter::next_across_blocks(std::string_view& line) {
  long_line_.clear();
  bool pending = false;  // long_line_ holds the start of the line
  for (;;) {
    if (begin_ >= end_) {
      // A last line without its line end was cut (a job still writing, a
      // copy taken too early, a transfer cut off): what it holds may be
      // part of a number, so it is not handed out.
      if (!refill()) return false;
      continue;  // the new block may hold nothing but the LF of a split CR LF
    }
    const std::size_t line_end = find_line_end();
    if (long_line_.size() + (line_end - begin_) > max_line_bytes_)
      throw LineTooLong("line longer than " + std::to_string(max_line_bytes_) + " bytes");
    if (line_end == end_) {
      long_line_.append(block_.get() + begin_, end_ - begin_);
      pending = true;
      begin_ = end_;
      continue;
    }
    const std::string_view piece = take_line(line_end);
    if (!pending) {
      line = piece;
    } else {
      long_line_.append(piece);
      line = long_line_;
    }
    return true;
  }
}

}  // namespace korvan
