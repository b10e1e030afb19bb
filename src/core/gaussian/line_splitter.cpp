#include "core/gaussian/line_splitter.h"

#include <cstring>

namespace korvan {
namespace {

// The first CR or LF in [from, to), or `to`.
const char* find_line_end(const char* from, const char* to) {
  const void* lf = std::memchr(from, '\n', static_cast<std::size_t>(to - from));
  const char* limit = lf ? static_cast<const char*>(lf) : to;
  const void* cr = std::memchr(from, '\r', static_cast<std::size_t>(limit - from));
  return cr ? static_cast<const char*>(cr) : limit;
}

}  // namespace

LineSplitter::LineSplitter(ReadBlock read_block, std::size_t block_size, std::size_t max_line_bytes)
    : read_block_(std::move(read_block)), block_(block_size), max_line_bytes_(max_line_bytes) {}

bool LineSplitter::refill() {
  if (at_end_) return false;
  end_ = read_block_(block_.data(), block_.size());
  begin_ = 0;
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

bool LineSplitter::next(std::string_view& line) {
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
    char* start = block_.data() + begin_;
    char* stop = block_.data() + end_;
    char* eol = const_cast<char*>(find_line_end(start, stop));
    if (long_line_.size() + static_cast<std::size_t>(eol - start) > max_line_bytes_)
      throw LineTooLong("line longer than " + std::to_string(max_line_bytes_) + " bytes");
    if (eol == stop) {
      long_line_.append(start, stop);
      pending = true;
      begin_ = end_;
      continue;
    }
    const bool crlf_split = *eol == '\r' && eol + 1 == stop;
    if (*eol == '\r') {
      begin_ = static_cast<std::size_t>(eol - block_.data()) + 1;
      if (eol + 1 < stop && eol[1] == '\n') ++begin_;
      *eol = '\n';
    } else {
      begin_ = static_cast<std::size_t>(eol - block_.data()) + 1;
    }
    if (crlf_split) skip_leading_lf_ = true;
    if (pending) {
      long_line_.append(start, eol + 1);
      line = long_line_;
    } else {
      line = std::string_view(start, static_cast<std::size_t>(eol + 1 - start));
    }
    return true;
  }
}

}  // namespace korvan
