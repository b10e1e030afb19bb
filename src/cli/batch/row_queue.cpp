#include "cli/batch/row_queue.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

namespace korvan {

RowQueue::RowQueue(unsigned threads, std::size_t window, Work work) : work_(std::move(work)) {
  // Three runs per thread in flight: one being computed, one done waiting
  // for its turn, one ready to start.
  const std::size_t runs = 3 * std::max(threads, 1u);
  run_size_ = std::clamp<std::size_t>(std::max<std::size_t>(window, 1) / runs, 1, 256);
  max_runs_ = std::max<std::size_t>(1, std::max<std::size_t>(window, 1) / run_size_);
  if (threads <= 1) return;
  workers_.reserve(threads);
  try {
    for (unsigned i = 0; i < threads; ++i) workers_.emplace_back([this] { this->work(); });
  } catch (const std::system_error&) {
    // The system gives no more threads (a process limit): the workers that
    // started do the rows, and without any the caller does them in take().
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

bool RowQueue::full() const { return in_flight_ >= max_runs_; }

bool RowQueue::empty() const { return in_flight_ == 0 && open_.rows.empty() && !current_; }

void RowQueue::publish_open_run() {
  if (open_.rows.empty()) return;
  Run run = std::move(open_);
  open_ = Run();
  open_.rows.reserve(run_size_);
  ++in_flight_;
  if (workers_.empty()) {
    runs_.push_back(std::move(run));  // computed by take(), on this thread
    return;
  }
  {
    const std::lock_guard lock(mutex_);
    runs_.push_back(std::move(run));
  }
  work_waiting_.notify_one();
}

void RowQueue::submit(BatchRow row) {
  open_.rows.push_back(std::move(row));
  if (open_.rows.size() >= run_size_) publish_open_run();
}

void RowQueue::compute(const Work& work, Run& run) {
  run.results.resize(run.rows.size());
  run.errors.resize(run.rows.size());
  for (std::size_t i = 0; i < run.rows.size(); ++i) {
    try {
      run.results[i] = work(run.rows[i]);
    } catch (...) {
      run.errors[i] = std::current_exception();
    }
  }
  std::vector<BatchRow>().swap(run.rows);
}

void RowQueue::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    work_waiting_.wait(lock, [this] { return stopping_ || claimed_ < runs_.size(); });
    if (stopping_) return;
    Run& run = runs_[claimed_++];
    // More waiting than this worker took: another one may start on it.
    if (claimed_ < runs_.size()) work_waiting_.notify_one();
    lock.unlock();
    compute(work_, run);
    lock.lock();
    run.done = true;
    if (&run == &runs_.front()) run_done_.notify_one();
  }
}

std::optional<RowResult> RowQueue::take(std::chrono::milliseconds timeout) {
  if (!current_) {
    // The rows of a run that is not full yet go to work now.
    if (in_flight_ == 0) publish_open_run();
    if (in_flight_ == 0) return std::nullopt;
    if (workers_.empty()) {
      current_ = std::move(runs_.front());
      runs_.pop_front();
      compute(work_, *current_);
    } else {
      std::unique_lock lock(mutex_);
      if (!run_done_.wait_for(lock, timeout, [this] { return runs_.front().done; })) return std::nullopt;
      current_ = std::move(runs_.front());
      runs_.pop_front();
      --claimed_;
    }
    --in_flight_;
    next_ = 0;
  }
  const std::size_t i = next_++;
  std::optional<RowResult> result = std::move(current_->results[i]);
  const std::exception_ptr error = current_->errors[i];
  if (next_ == current_->results.size()) current_.reset();
  if (error) std::rethrow_exception(error);
  if (!result) throw std::runtime_error("row not computed");
  return result;
}

}  // namespace korvan
