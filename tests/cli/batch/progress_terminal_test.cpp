// Whether the progress line is drawn, on real terminals (pseudo-terminals):
// on stderr when it is a terminal and stdout goes elsewhere, never when
// stdout is the same terminal, where it would land inside the results
// ("14276/300000 rowsPathway:  row 14276"). When it is drawn, and what, is
// progress_line_test's, with a clock of its own.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "cli/batch/progress_line.h"
#include "support/temp_folder.h"

namespace korvan {
namespace {

// A new pseudo-terminal, open on its terminal side; closed with the object.
class Terminal {
 public:
  Terminal() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
    descriptor_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
  }
  ~Terminal() {
    if (descriptor_ >= 0) close(descriptor_);
    if (master_ >= 0) close(master_);
  }
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  int descriptor() const { return descriptor_; }

 private:
  int master_ = -1;
  int descriptor_ = -1;
};

TEST(ProgressOnATerminal, IsDrawnOnlyWhereItDoesNotRunIntoTheResults) {
  const Terminal terminal;
  const Terminal other_terminal;
  ASSERT_GE(terminal.descriptor(), 0) << "no pseudo-terminal";
  ASSERT_GE(other_terminal.descriptor(), 0) << "no second pseudo-terminal";
  const testing_support::TempFolder folder;
  const int file = open((folder.path() / "results.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(file, 0);
  // The same terminal through a second descriptor, as a shell's 2>&1 gives it.
  const int same_terminal = dup(terminal.descriptor());
  struct Case {
    const char* name;
    int stdout_descriptor;
    int stderr_descriptor;
    bool drawn;
  };
  const Case cases[] = {
      {"stdout to a file, stderr a terminal", file, terminal.descriptor(), true},
      {"stdout and stderr on the same terminal", terminal.descriptor(), terminal.descriptor(), false},
      {"stdout and stderr on the same terminal, 2>&1", same_terminal, terminal.descriptor(), false},
      {"stdout and stderr on two terminals", other_terminal.descriptor(), terminal.descriptor(), true},
      {"stderr to a file", terminal.descriptor(), file, false},
      {"both to files", file, file, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(progress_line_wanted(c.stdout_descriptor, c.stderr_descriptor), c.drawn) << c.name;
  close(same_terminal);
  close(file);
}

}  // namespace
}  // namespace korvan
