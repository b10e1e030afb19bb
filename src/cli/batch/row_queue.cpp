#include "cli/batch/row_queue.h"

#include <algorithm>
#include <system_error>

namespace korvan {

std::size_t ChunkResult::text_bytes() const {
  std::size_t bytes = panels.size() + results.size() + csv.size() + json.size();
  for (const std::string& message : messages) bytes += message.size();
  return bytes;
}

RowQueue::RowQueue(unsigned threads, std::size_t chunks, std::size_t window, std::size_t text_budget, Work work)
    : work_(std::move(work)), chunks_(chunks), slots_(std::max<std::size_t>(window, 1)), text_budget_(text_budget) {
  if (threads <= 1 || chunks == 0) return;
  workers_.reserve(threads);
  try {
    for (unsigned i = 0; i < threads; ++i) workers_.emplace_back([this] { this->work(); });
  } catch (const std::system_error&) {
    // The system gives no more threads (a process limit): the workers that
    // started do the chunks, and without any the caller does them in take().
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
    // The chunk the caller waits for is never held back: the budget only
    // counts chunks after it.
    const auto may_claim = [this] {
      return claimed_ < chunks_ && claimed_ < released_ + slots_.size() && held_bytes_ < text_budget_;
    };
    if (!stopping_ && !may_claim() && to_free_.empty()) {
      ++idle_;
      work_waiting_.wait(lock, [&] { return stopping_ || may_claim() || !to_free_.empty(); });
      --idle_;
    }
    if (stopping_) return;
    // Chunks handed back are freed first, also by a worker with no chunk to
    // take: they would otherwise pile up while the budget is spent.
    if (!to_free_.empty()) {
      std::vector<ChunkResult> spent = std::move(to_free_);
      to_free_.clear();
      lock.unlock();
      spent.clear();
      lock.lock();
      continue;
    }
    const std::size_t index = claimed_++;
    if (idle_ > 0 && may_claim()) work_waiting_.notify_one();  // room for more than this one
    lock.unlock();
    compute(index);
    Slot& slot = slots_[index % slots_.size()];
    const std::size_t bytes = slot.result ? slot.result->text_bytes() : 0;
    lock.lock();
    slot.done = true;
    slot.bytes = bytes;
    held_bytes_ += bytes;
    if (index == next_) run_done_.notify_one();
  }
}

std::size_t RowQueue::idle_workers() {
  const std::lock_guard lock(mutex_);
  return idle_;
}

ChunkResult* RowQueue::take(std::chrono::milliseconds timeout) {
  if (finished_) return nullptr;
  // next_ is read by the workers under the mutex: it changes under it too.
  std::unique_lock lock(mutex_, std::defer_lock);
  if (!workers_.empty()) lock.lock();
  if (holding_) {
    holding_ = false;
    Slot& held = slots_[(next_ - 1) % slots_.size()];
    if (held.result && held.result->last) next_ = chunks_;
    if (held.result && !workers_.empty()) to_free_.push_back(std::move(*held.result));
    held.result.reset();
    released_ = next_;
    if (idle_ > 0) work_waiting_.notify_one();
  }
  if (next_ == chunks_) {
    finished_ = true;
    return nullptr;
  }
  Slot& slot = slots_[next_ % slots_.size()];
  if (workers_.empty()) {
    compute(next_);
  } else {
    if (!run_done_.wait_for(lock, timeout, [&] { return slot.done; })) return nullptr;
    slot.done = false;
    held_bytes_ -= slot.bytes;
    slot.bytes = 0;
    if (idle_ > 0) work_waiting_.notify_one();
  }
  ++next_;
  holding_ = true;
  if (lock.owns_lock()) lock.unlock();
  if (slot.error) std::rethrow_exception(slot.error);
  return &*slot.result;
}

}  // namespace korvan
