#include "core/input/line_splitter.h"

#include <algorithm>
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

// The first CR or LF at or after begin_, or end_. The next CR is searched
// for once and kept until a line passes it, so that a block without CRs (the
// usual text) costs one search for them, not one per line.
std::size_t LineSplitter::find_line_end() {
  const char* base = block_.get();
  const void* lf = std::memchr(base + begin_, '\n', end_ - begin_);
  const std::size_t limit = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - base) : end_;
  if (!next_cr_known_ || next_cr_ < begin_) {
    const void* cr = std::memchr(base + begin_, '\r', end_ - begin_);
    next_cr_ = cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - base) : end_;
    next_cr_known_ = true;
  }
  return std::min(limit, next_cr_);
}

// The line from begin_ to its end at `line_end` (a CR or LF inside the
// block), with a LF in place of a CR; begin_ moves past the line end.
std::string_view LineSplitter::take_line(std::size_t line_end) {
  char* base = block_.get();
  const std::size_t start = begin_;
  begin_ = line_end + 1;
  if (base[line_end] == '\r') {
    base[line_end] = '\n';
    if (begin_ == end_)
      skip_leading_lf_ = true;  // its LF, if any, opens the next block
    else if (base[begin_] == '\n')
      ++begin_;
  }
  return std::string_view(base + start, line_end + 1 - start);
}

bool LineSplitter::next(std::string_view& line) {
  // The line alone: a reader that wants no mask (ORCA's) pays for no pass
  // over the line's bytes beyond finding its end.
  if (begin_ < end_) {
    const std::size_t at = find_line_end();
    if (at < end_ && at - begin_ <= max_line_bytes_) {
      line = take_line(at);
      return true;
    }
  }
  return next_across_blocks(line);
}

bool LineSplitter::next(std::string_view& line, ByteSet& bytes) {
  // Nearly every line lies whole inside the block: its end by memchr, then
  // its bytes and pairs in one pass over it.
  if (begin_ < end_) {
    const std::size_t at = find_line_end();
    if (at < end_ && at - begin_ <= max_line_bytes_) {
      line = take_line(at);
      bytes = line_bytes(line);
      return true;
    }
  }
  if (!next_across_blocks(line)) return false;
  bytes = line_bytes(line);
  return true;
}

bool LineSplitter::next(std::string_view& line, const LineFilter& filter, long long& passed_over) {
  for (;;) {
    if (begin_ < end_) {
      const LineFilter::Scan scan = filter.next_line(block_.get(), begin_, end_, max_line_bytes_);
      passed_over += scan.passed_over;
      begin_ = scan.line_start;
      if (scan.found && scan.line_end - scan.line_start <= max_line_bytes_) {
        line = take_line(scan.line_end);
        return true;
      }
      if (scan.cr_at_end) skip_leading_lf_ = true;  // its LF, if any, opens the next block
    }
    if (begin_ >= end_) {
      if (!refill()) return false;
      continue;
    }
    // A line that runs over the block's end, or one too long.
    if (!next_across_blocks(line)) return false;
    if (filter.matters(line)) return true;
    ++passed_over;
  }
}

bool LineSplitter::next_across_blocks(std::string_view& line) {
  long_line_.clear();
  bool pending = false;  // long_line_ holds the start of the line
  for (;;) {
    if (begin_ >= end_) {
      if (!refill()) {
        if (!pending) return false;
        line = long_line_;
        return true;
      }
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
