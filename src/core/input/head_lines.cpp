#include "core/input/head_lines.h"

#include <algorithm>

namespace korvan {
namespace {

std::string_view without_byte_order_mark(std::string_view head) {
  constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
  if (head.starts_with(BYTE_ORDER_MARK)) head.remove_prefix(BYTE_ORDER_MARK.size());
  return head;
}

}  // namespace

HeadLines::HeadLines(std::string_view head)
    : head_(without_byte_order_mark(head)), line_feed_(head_.find('\n')), carriage_return_(head_.find('\r')) {}

std::optional<std::string_view> HeadLines::next() {
  if (start_ >= head_.size()) return std::nullopt;
  if (line_feed_ < start_) line_feed_ = head_.find('\n', start_);
  if (carriage_return_ < start_) carriage_return_ = head_.find('\r', start_);
  const std::size_t end = std::min(line_feed_, carriage_return_);
  if (end == std::string_view::npos) {
    const std::string_view last = head_.substr(start_);
    start_ = head_.size();
    return last;
  }
  const std::string_view line = head_.substr(start_, end - start_);
  const bool crlf = head_[end] == '\r' && end + 1 < head_.size() && head_[end + 1] == '\n';
  start_ = end + (crlf ? 2 : 1);
  return line;
}

std::vector<std::string_view> head_lines(std::string_view head) {
  std::vector<std::string_view> lines;
  HeadLines cut(head);
  while (const std::optional<std::string_view> line = cut.next()) lines.push_back(*line);
  return lines;
}

}  // namespace korvan
