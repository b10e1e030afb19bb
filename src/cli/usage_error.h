#pragma once
// korvan-cli's one form of a usage error, for CLI11's own and for the ones
// the commands find once the command line was parsed: one line,
// "korvan-cli: {text}", and exit code 2. The text names the option or the
// file at fault, so a script's log says what to mend.

#include <iosfwd>
#include <string>
#include <string_view>

namespace CLI {
class App;
}

namespace korvan {

inline constexpr int USAGE_ERROR = 2;

// The line, the text made safe for a terminal.
std::string usage_error_text(std::string_view text);

// Prints the usage error on `err`; gives 2.
int usage_error(std::ostream& err, std::string_view text);

// Makes CLI11 print its parse errors in that form.
void use_usage_error_form(CLI::App& app);

}  // namespace korvan
