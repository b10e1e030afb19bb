#pragma once
// The lines of the first bytes of a file, for the tests that tell which
// program wrote it: CR LF, LF and a lone CR each end a line, as the readers
// cut them, and a UTF-8 byte-order mark before the first line is dropped.

#include <string_view>
#include <vector>

namespace korvan {

// Each line without its line end; views into `head`.
std::vector<std::string_view> head_lines(std::string_view head);

}  // namespace korvan
