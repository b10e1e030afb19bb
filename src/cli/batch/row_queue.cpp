#include "cli/batch/row_queue.h"

#include <algorithm>
#include <system_error>

namespace korvan {

RowQueue::RowQueue(unsigned threads, std::size_t runs, std::size_t window, Work work)
    : work_(std::move(work)), runs_(runs), slots_(std::max<std::size_t>(window, 1)) {
  if (threads <= 1 || runs == 0) return;
  workers_.reserve(threads);
  try {
    for (unsigned i = 0; i < threads; ++i) workers_.emplace_back([this] { this->work(); });
  } catch (const std::system_error&) {
    // The system gives no more threads (a process limit): the workers that
    // started do the runs, and without any the caller does them in take().
  }
}

RowQueue::~RowQueue() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  work_waiting_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

void RowQueue::compute(std::size_t index) {
  Slot& slot = slots_[index % slots_.size()];
  // The run that had this slot was handed back: it is freed here, on a worker.
  slot.result.reset();
  slot.error = nullptr;
  try {
    slot.result = work_(index);
  } catch (...) {
    slot.error = std::current_exception();
  }
}

void RowQueue::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    const auto may_claim = [this] { return claimed_ < runs_ && claimed_ < released_ + slots_.size(); };
    if (!stopping_ && !may_claim()) {
      ++idle_;
      work_waiting_.wait(lock, [&] { return stopping_ || may_claim(); });
      --idle_;
    }
    if (stopping_) return;
    const std::size_t index = claimed_++;
    lock.unlock();
    compute(index);
    lock.lock();
    slots_[index % slots_.size()].done = true;
    if (index == next_) run_done_.notify_one();
  }
}

RunResult* RowQueue::take(std::chrono::milliseconds timeout) {
  if (finished_) return nullptr;
  // next_ is read by the workers under the mutex: it changes under it too.
  std::unique_lock lock(mutex_, std::defer_lock);
  if (!workers_.empty()) lock.lock();
  if (holding_) {
    holding_ = false;
    const Slot& held = slots_[(next_ - 1) % slots_.size()];
    if (held.result && held.result->last) next_ = runs_;
    released_ = next_;
    if (idle_ > 0) work_waiting_.notify_one();
  }
  if (next_ == runs_) {
    finished_ = true;
    return nullptr;
  }
  Slot& slot = slots_[next_ % slots_.size()];
  if (workers_.empty()) {
    compute(next_);
  } else {
    if (!run_done_.wait_for(lock, timeout, [&] { return slot.done; })) return nullptr;
    slot.done = false;
  }
  ++next_;
  holding_ = true;
  if (lock.owns_lock()) lock.unlock();
  if (slot.error) std::rethrow_exception(slot.error);
  return &*slot.result;
}

}  // namespace korvan
