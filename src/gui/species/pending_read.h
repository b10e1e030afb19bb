#pragma once
// The hand-over of one read's outcome from its reader thread to the slot on
// the user-interface thread. Thread-safe: the reader thread calls finish()
// once; the user-interface thread polls take().

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/reading/read_output.h"

namespace korvan::gui {

struct ReadOutcome {
  std::unique_ptr<OutputReading> reading;  // null when the read failed
  std::string error;                       // then the reader's message
  // The second and later files of a Browse of several (conformers), in order.
  std::vector<std::unique_ptr<OutputReading>> more_readings;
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

}  // namespace korvan::gui
