#pragma once
// Usage errors found after the command line was parsed: a bad value in
// CLI11's form, and a refused combination of files (an output that would
// replace an input or another output) in korvan-cli's own.

#include <iosfwd>
#include <string>

namespace korvan {

inline constexpr int USAGE_ERROR = 2;

// Prints "{text}\nRun with --help for more information." on `err`; gives 2.
int usage_error(std::ostream& err, const std::string& text);

// Prints "korvan-cli: {text}" on `err`; gives 2.
int refused_files_error(std::ostream& err, const std::string& text);

}  // namespace korvan
