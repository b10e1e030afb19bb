#pragma once
// `korvan-cli fractions --pka LIST --ph PH|FROM:TO:STEP [--json]`: the molar
// fraction of each protonation state of an acid, for the batch table's
// `fraction` column.

#include <iosfwd>
#include <string>

namespace CLI {
class App;
}

namespace korvan {

struct FractionsOptions {
  std::string pka;  // comma-separated, ascending
  std::string ph;   // one value or FROM:TO:STEP
  bool json = false;
};

// Registers the options on the command; they are filled when it is parsed.
void add_fractions_options(CLI::App& command, FractionsOptions& options);

// Prints the fractions; gives the exit code: 0, or 2 for a value that is not
// usable (with the reason on stderr).
int execute_fractions(const FractionsOptions& options, std::ostream& out, std::ostream& err);

}  // namespace korvan
