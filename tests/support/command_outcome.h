#pragma once
// A korvan-cli command run in process, as its execute function runs it for
// the command line: its exit code and what it printed on stdout and stderr.
// The one way tests run a command without starting the program.

#include <sstream>
#include <string>
#include <utility>

namespace korvan::testing_support {

struct CommandOutcome {
  int code = -1;
  std::string out;
  std::string err;
};

// `execute(options, out, err)`, e.g. run_in_process(execute_run, options).
template <typename Execute, typename Options>
CommandOutcome run_in_process(Execute&& execute, const Options& options) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = std::forward<Execute>(execute)(options, out, err);
  return {code, out.str(), err.str()};
}

}  // namespace korvan::testing_support
