#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace korvan {
namespace {

const std::string DATA = KORVAN_TEST_DATA_DIR;
const std::string THREE_JOBS = DATA + "/thermo_three_jobs.log";
const std::string MINIMUM = DATA + "/run/minimum.log";
const std::string TS = DATA + "/run/ts_two_jobs.log";
const std::string PRODUCT = DATA + "/run/product.log";

struct Printed {
  int code;
  std::string out;
  std::string err;
  bool operator==(const Printed&) const = default;
};

using Runner = int (*)(int, const char* const*, std::ostream&, std::ostream&);

Printed printed(Runner runner, const std::vector<std::string>& arguments) {
  std::vector<const char*> argv{"korvan-cli"};
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  std::ostringstream out;
  std::ostringstream err;
  const int code = runner(static_cast<int>(argv.size()), argv.data(), out, err);
  return {code, out.str(), err.str()};
}

// A command line run after another of the same command in one process prints
// what it prints on its own: nothing the first was given (a value, a flag, a
// choice, a value refused or help asked for) stays in the options.
TEST(CommandLineInProcess, ACommandLineAfterAnotherPrintsWhatItPrintsAlone) {
  struct Case {
    const char* name;
    std::vector<std::string> first;
    int first_code;
    std::vector<std::string> then;
  };
  const std::vector<Case> cases = {
      {"values and choices",
       {"thermo", THREE_JOBS, "--temperature", "400", "--qs", "truhlar", "--scale", "0.97", "--job", "1"},
       0,
       {"thermo", THREE_JOBS}},
      {"a flag", {"inspect", THREE_JOBS, "--json"}, 0, {"inspect", THREE_JOBS}},
      {"a list and a range",
       {"fractions", "--pka", "4,10", "--ph", "4:10:6", "--json"},
       0,
       {"fractions", "--pka", "4.76", "--ph", "7.4"}},
      {"a value refused", {"thermo", THREE_JOBS, "--temperature", "-3"}, 2, {"thermo", THREE_JOBS, "--json"}},
      {"an unknown option", {"thermo", THREE_JOBS, "--temprature", "300"}, 2, {"thermo", THREE_JOBS}},
      {"help", {"thermo", "--help"}, 0, {"thermo", THREE_JOBS}},
      {"roles and jobs",
       {"run", "--react1", MINIMUM, "--ts", TS, "--ts-job", "2", "--prod1", PRODUCT, "--cage", "--title", "First"},
       0,
       {"run", "--react1", MINIMUM, "--ts", TS, "--prod1", PRODUCT}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Printed alone = printed(run_command_line, c.then);
    const Printed first = printed(run_command_line_in_process, c.first);
    EXPECT_EQ(first.code, c.first_code);
    EXPECT_EQ(alone.code, 0);
    EXPECT_EQ(first, printed(run_command_line, c.first));
    EXPECT_EQ(printed(run_command_line_in_process, c.then), alone);
    // And back: the first again, after the second.
    EXPECT_EQ(printed(run_command_line_in_process, c.first), first);
  }
}

TEST(CommandLineInProcess, AnUnknownCommandIsTheUsageErrorOfTheCommandLine) {
  EXPECT_EQ(printed(run_command_line_in_process, {"thermos", THREE_JOBS}),
            printed(run_command_line, {"thermos", THREE_JOBS}));
  EXPECT_EQ(printed(run_command_line_in_process, {}).code, 2);
}

}  // namespace
}  // namespace korvan
