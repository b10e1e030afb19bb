#pragma once
// The lines of the first bytes of a file, for the tests that tell which
// program wrote it: CR LF, LF and a lone CR each end a line, as the readers
// cut them, and a UTF-8 byte-order mark before the first line is dropped.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace korvan {

// The lines of a head one at a time, each without its line end: a test that
// stops at the line it looks for cuts no more of the head than that.
class HeadLines {
 public:
  explicit HeadLines(std::string_view head);
  // The next line, a view into the head; nothing once the head is through.
  std::optional<std::string_view> next();

 private:
  std::string_view head_;
  std::size_t start_ = 0;
  // The next LF and the next CR at or past the line before; each is searched
  // again only once a line passes it: a search of the set "\r\n" would look
  // the set through for every byte.
  std::size_t line_feed_;
  std::size_t carriage_return_;
};

// Every line, views into `head`.
std::vector<std::string_view> head_lines(std::string_view head);

}  // namespace korvan
