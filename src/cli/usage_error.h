#pragma once
// A usage error found after the command line was parsed, in CLI11's form.

#include <iosfwd>
#include <string>

namespace korvan {

inline constexpr int USAGE_ERROR = 2;

// Prints "{text}\nRun with --help for more information." on `err`; gives 2.
int usage_error(std::ostream& err, const std::string& text);

}  // namespace korvan
