#include "cli/batch/row_queue.h"

#include <stdexcept>
#include <system_error>

namespace korvan {

RowQueue::RowQueue(unsigned threads, std::size_t window, Work work)
    : work_(std::move(work)), window_(std::max<std::size_t>(window, 1)) {
  if (threads <= 1) return;
  workers_.reserve(threads);
  try {
    for (unsigned i = 0; i < threads; ++i) workers_.emplace_back([this](std::stop_token stop) { this->work(stop); });
  } catch (const std::system_error&) {
    // The system gives no more threads (a process limit): the workers that
    // started do the rows, and without any the caller does them in take().
  }
}

RowQueue::~RowQueue() {
  for (std::jthread& worker : workers_) worker.request_stop();
  changed_.notify_all();
  workers_.clear();  // joins
}

bool RowQueue::full() const {
  const std::lock_guard lock(mutex_);
  return slots_.size() >= window_;
}

bool RowQueue::empty() const {
  const std::lock_guard lock(mutex_);
  return slots_.empty();
}

void RowQueue::submit(BatchRow row) {
  {
    const std::lock_guard lock(mutex_);
    slots_.push_back(Slot{std::move(row), std::nullopt, nullptr});
  }
  changed_.notify_all();
}

void RowQueue::compute(Slot& slot) {
  try {
    slot.result = work_(slot.row);
  } catch (...) {
    slot.error = std::current_exception();
  }
}

void RowQueue::work(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (!changed_.wait(lock, stop, [this] { return claimed_ < slots_.size(); })) return;
    Slot& slot = slots_[claimed_++];
    lock.unlock();
    Slot done{std::move(slot.row), std::nullopt, nullptr};
    compute(done);
    lock.lock();
    slot.result = std::move(done.result);
    slot.error = done.error;
    if (!slot.result && !slot.error) slot.error = std::make_exception_ptr(std::runtime_error("row not computed"));
    changed_.notify_all();
  }
}

std::optional<RowResult> RowQueue::take(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  if (slots_.empty()) return std::nullopt;
  if (workers_.empty()) {
    Slot slot = std::move(slots_.front());
    slots_.pop_front();
    lock.unlock();
    compute(slot);
    if (slot.error) std::rethrow_exception(slot.error);
    return std::move(slot.result);
  }
  const auto done = [this] { return slots_.front().result.has_value() || slots_.front().error != nullptr; };
  if (!changed_.wait_for(lock, timeout, done)) return std::nullopt;
  Slot slot = std::move(slots_.front());
  slots_.pop_front();
  --claimed_;
  lock.unlock();
  changed_.notify_all();
  if (slot.error) std::rethrow_exception(slot.error);
  return std::move(slot.result);
}

}  // namespace korvan
