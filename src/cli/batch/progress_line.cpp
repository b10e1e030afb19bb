#include "cli/batch/progress_line.h"

#include <sys/stat.h>
#include <unistd.h>

#include <ostream>

namespace korvan {

bool progress_line_wanted(int stdout_descriptor, int stderr_descriptor) {
  if (isatty(stderr_descriptor) == 0) return false;
  if (isatty(stdout_descriptor) == 0) return true;
  struct stat out {};
  struct stat err {};
  if (fstat(stdout_descriptor, &out) != 0 || fstat(stderr_descriptor, &err) != 0) return false;
  return out.st_rdev != err.st_rdev;
}

ProgressLine::ProgressLine(std::ostream& err, bool terminal, std::size_t total, Clock clock)
    : err_(err), terminal_(terminal), total_(total), clock_(std::move(clock)), start_(clock_()) {}

void ProgressLine::update(std::size_t done) {
  if (!terminal_) return;
  const auto now = clock_();
  if (!ever_shown_ && now - start_ <= std::chrono::seconds(1)) return;
  // On screen already: redraw a changed count ten times a second at most.
  if (shown_ && (drawn_ == done || now - drawn_at_ < std::chrono::milliseconds(100))) return;
  err_ << "\r\x1b[Kkorvan-cli: " << done << '/' << total_ << " rows" << std::flush;
  shown_ = ever_shown_ = true;
  drawn_ = done;
  drawn_at_ = now;
}

void ProgressLine::clear() {
  if (!shown_) return;
  err_ << "\r\x1b[K" << std::flush;
  shown_ = false;
}

void ProgressLine::finish(std::size_t done) {
  if (!ever_shown_) return;
  if (!shown_ || drawn_ != done) {
    shown_ = false;  // draw now, whenever the last drawing was
    update(done);
  }
  err_ << '\n' << std::flush;
}

}  // namespace korvan
