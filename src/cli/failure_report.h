#pragma once
// korvan-cli's report of a failure, a warning or a note on stderr, in the
// words of the window's message box: "korvan-cli: {title}: {text}", each part
// made safe for a terminal.

#include <iosfwd>
#include <string_view>

namespace korvan {

struct CheckFailure;

// What every message korvan-cli prints on stderr starts with.
inline constexpr std::string_view CLI_PREFIX = "korvan-cli: ";

void report_failure(std::ostream& err, std::string_view title, std::string_view text);
void report_failure(std::ostream& err, const CheckFailure& failure);

}  // namespace korvan
