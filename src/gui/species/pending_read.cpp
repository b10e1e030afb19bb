#include "gui/species/pending_read.h"

namespace korvan::gui {

void PendingRead::finish(ReadOutcome outcome) {
  std::lock_guard lock(mutex_);
  outcome_ = std::move(outcome);
}

std::optional<ReadOutcome> PendingRead::take() {
  std::lock_guard lock(mutex_);
  std::optional<ReadOutcome> taken = std::move(outcome_);
  outcome_.reset();
  return taken;
}

}  // namespace korvan::gui
