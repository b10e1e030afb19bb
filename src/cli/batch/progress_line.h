#pragma once
// "korvan-cli: K/N rows" on stderr, redrawn in place, for a batch that runs
// longer than a second on a terminal. Silent otherwise, so scripts and
// redirected stderr get only the row messages.

#include <chrono>
#include <cstddef>
#include <functional>
#include <iosfwd>

namespace korvan {

// Whether the progress line is drawn: stderr is a terminal, and stdout is
// not that same terminal, where the results printed would run into it.
bool progress_line_wanted(int stdout_descriptor, int stderr_descriptor);

class ProgressLine {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  ProgressLine(std::ostream& err, bool terminal, std::size_t total, Clock clock = std::chrono::steady_clock::now);

  // Shows `done` rows when the line is due: on a terminal, past the first
  // second, and the count changed at least 100 ms after the last drawing (or
  // the line was wiped).
  void update(std::size_t done);
  // Wipes the line before another message goes to stderr; the next update
  // draws it again.
  void clear();
  // Leaves the final count on its own line, if the line was ever shown.
  void finish(std::size_t done);

 private:
  std::ostream& err_;
  bool terminal_;
  std::size_t total_;
  Clock clock_;
  std::chrono::steady_clock::time_point start_;
  bool shown_ = false;  // drawn and not wiped
  bool ever_shown_ = false;
  std::size_t drawn_ = 0;
  std::chrono::steady_clock::time_point drawn_at_;
};

}  // namespace korvan
