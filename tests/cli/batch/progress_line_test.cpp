#include "cli/batch/progress_line.h"

#include <gtest/gtest.h>

#include <sstream>

namespace korvan {
namespace {

using namespace std::chrono_literals;

struct FakeClock {
  std::chrono::steady_clock::time_point now{};
  ProgressLine::Clock clock() {
    return [this] { return now; };
  }
};

TEST(ProgressLine, SilentInTheFirstSecondAndWhenStderrIsNoTerminal) {
  struct SilentCase {
    const char* what;
    bool terminal;
    std::chrono::seconds elapsed;
  };
  const SilentCase cases[] = {
      {"a terminal, in the first second", true, 1s},
      {"no terminal, after five seconds", false, 5s},
  };
  for (const SilentCase& c : cases) {
    SCOPED_TRACE(c.what);
    FakeClock time;
    std::ostringstream err;
    ProgressLine progress(err, c.terminal, 10, time.clock());
    time.now += c.elapsed;
    progress.update(3);
    progress.finish(10);
    EXPECT_EQ(err.str(), "");
  }
}

TEST(ProgressLine, RedrawsInPlaceAfterASecondAndMakesRoomForMessages) {
  FakeClock time;
  std::ostringstream err;
  ProgressLine progress(err, true, 10, time.clock());
  time.now += 1001ms;
  progress.update(3);
  progress.update(3);  // unchanged: not drawn again
  progress.clear();
  err << "korvan-cli: row 4 (T): Missing data: x\n";
  progress.update(4);  // wiped: drawn again at once
  progress.update(5);  // too soon after the last drawing
  time.now += 100ms;
  progress.update(6);
  progress.finish(10);
  EXPECT_EQ(err.str(),
            "\r\x1b[Kkorvan-cli: 3/10 rows"
            "\r\x1b[K"
            "korvan-cli: row 4 (T): Missing data: x\n"
            "\r\x1b[Kkorvan-cli: 4/10 rows"
            "\r\x1b[Kkorvan-cli: 6/10 rows"
            "\r\x1b[Kkorvan-cli: 10/10 rows\n");
}

}  // namespace
}  // namespace korvan
