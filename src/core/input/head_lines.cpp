#include "core/input/head_lines.h"

#include <algorithm>

namespace korvan {

std::vector<std::string_view> head_lines(std::string_view head) {
  constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
  if (head.starts_with(BYTE_ORDER_MARK)) head.remove_prefix(BYTE_ORDER_MARK.size());
  std::vector<std::string_view> lines;
  // A line ends at its first CR or LF. Both are found with memchr, each
  // searched again only once the line passes the one found before: a search
  // of the set "\r\n" would look the set through for every byte.
  std::size_t start = 0;
  std::size_t line_feed = head.find('\n');
  std::size_t carriage_return = head.find('\r');
  while (start < head.size()) {
    if (line_feed < start) line_feed = head.find('\n', start);
    if (carriage_return < start) carriage_return = head.find('\r', start);
    const std::size_t end = std::min(line_feed, carriage_return);
    if (end == std::string_view::npos) {
      lines.push_back(head.substr(start));
      break;
    }
    lines.push_back(head.substr(start, end - start));
    const bool crlf = head[end] == '\r' && end + 1 < head.size() && head[end + 1] == '\n';
    start = end + (crlf ? 2 : 1);
  }
  return lines;
}

}  // namespace korvan
