#pragma once
// The hand-over of one read's outcome from its reader thread to the slot on
// the user-interface thread. Thread-safe: the reader thread calls finish()
// once; the user-interface thread polls take().

#include <QObject>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/report/job_list.h"

namespace korvan::gui {

struct ReadOutcome {
  std::shared_ptr<const JobList> jobs;  // null when the read failed
  std::string error;                    // then the reader's message
  // The second and later files of a Browse of several (conformers), in order.
  std::vector<std::shared_ptr<const JobList>> more_jobs;
  // A job read again when it was picked: null, with `error`, when it failed.
  std::shared_ptr<const Estructura> job;
};

class PendingRead {
 public:
  void finish(ReadOutcome outcome);
  // The outcome, taken out whole, once the read has ended; none before.
  std::optional<ReadOutcome> take();

 private:
  std::mutex mutex_;
  std::optional<ReadOutcome> outcome_;
};

inline constexpr int READ_POLL_MS = 100;

// Runs `body` on a reader thread (it must own what it uses) into `read`. A
// std::exception out of `body` becomes the outcome's error; `file_name`
// names the file in the texts of other failures (and of a thread that
// cannot be started).
void start_read(const std::shared_ptr<PendingRead>& read, const std::string& file_name,
                std::function<ReadOutcome()> body);

// Runs `body` on a reader thread (it must own what it uses) and gives its
// outcome to `done` on the user-interface thread while `context` lives. A
// std::exception out of `body` becomes the outcome's error; `file_name`
// names the file in the texts of other failures.
void read_in_background(QObject& context, const std::string& file_name, std::function<ReadOutcome()> body,
                        std::function<void(ReadOutcome)> done);

}  // namespace korvan::gui
