#include "core/input/head_lines.h"

namespace korvan {

std::vector<std::string_view> head_lines(std::string_view head) {
  constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
  if (head.starts_with(BYTE_ORDER_MARK)) head.remove_prefix(BYTE_ORDER_MARK.size());
  std::vector<std::string_view> lines;
  while (!head.empty()) {
    const std::size_t end = head.find_first_of("\r\n");
    if (end == std::string_view::npos) {
      lines.push_back(head);
      break;
    }
    lines.push_back(head.substr(0, end));
    const bool crlf = head[end] == '\r' && end + 1 < head.size() && head[end + 1] == '\n';
    head.remove_prefix(end + (crlf ? 2 : 1));
  }
  return lines;
}

}  // namespace korvan
