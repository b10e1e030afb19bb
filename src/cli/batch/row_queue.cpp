#include "cli/batch/row_queue.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

namespace korvan {

RowQueue::RowQueue(unsigned threads, std::size_t window, Source source, Work work)
    : source_(std::move(source)), work_(std::move(work)) {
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

RowQueue::Run RowQueue::read_run(bool& ended) {
  Run run;
  run.rows.reserve(run_size_);
  try {
    for (BatchRow row; run.rows.size() < run_size_;) {
      if (!source_(row)) {
        ended = true;
        break;
      }
      run.rows.push_back(std::move(row));
    }
  } catch (...) {
    source_error_ = std::current_exception();  // read by the caller once source_done_ is seen
    ended = true;
  }
  return run;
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

void RowQueue::read_shared_run(std::unique_lock<std::mutex>& lock) {
  reading_ = true;
  lock.unlock();
  bool ended = false;
  Run read = read_run(ended);
  lock.lock();
  reading_ = false;
  source_done_ = ended;
  if (read.rows.empty()) {
    run_done_.notify_one();  // the source ended: the caller may be waiting for that
    return;
  }
  runs_.push_back(std::move(read));
  work_waiting_.notify_one();  // a worker to compute it
}

void RowQueue::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    work_waiting_.wait(lock, [this] { return stopping_ || claimed_ < runs_.size() || may_read(); });
    if (stopping_) return;
    if (may_read()) {
      // Reading comes first: it is the one part done a run at a time, so
      // the worker that reads keeps reading while there is room, and the
      // others compute what it read. Each run joins the end of runs_, so
      // the runs stay in table order.
      read_shared_run(lock);
      continue;
    }
    Run& run = runs_[claimed_++];
    // More waiting than this worker took: another one may start on it.
    if (claimed_ < runs_.size()) work_waiting_.notify_one();
    std::vector<Run> spent = std::move(to_free_);
    to_free_.clear();
    lock.unlock();
    spent.clear();
    compute(work_, run);
    lock.lock();
    run.done = true;
    if (&run == &runs_.front()) run_done_.notify_one();
  }
}

RowResult* RowQueue::take(std::chrono::milliseconds timeout) {
  if (finished_) return nullptr;
  if (current_ && next_ == current_->results.size()) {
    spent_.push_back(std::move(*current_));
    current_.reset();
  }
  if (!current_) {
    if (workers_.empty()) {
      if (!source_done_) current_ = read_run(source_done_);
      spent_.clear();
      if (!current_ || current_->rows.empty()) {
        current_.reset();
        finished_ = true;
        if (source_error_) std::rethrow_exception(source_error_);
        return nullptr;
      }
      compute(work_, *current_);
    } else {
      std::unique_lock lock(mutex_);
      const auto ready = [this] {
        return (!runs_.empty() && runs_.front().done) || (runs_.empty() && source_done_ && !reading_);
      };
      for (Run& run : spent_) to_free_.push_back(std::move(run));
      spent_.clear();
      // While its next run is not done, the caller reads the table too: on
      // few threads it would otherwise sit idle while a worker reads.
      const auto deadline = std::chrono::steady_clock::now() + timeout;
      while (!ready()) {
        if (may_read()) {
          read_shared_run(lock);
          continue;
        }
        if (!run_done_.wait_until(lock, deadline, [&] { return ready() || may_read(); })) return nullptr;
      }
      if (runs_.empty()) {
        finished_ = true;
        if (source_error_) std::rethrow_exception(source_error_);
        return nullptr;
      }
      current_ = std::move(runs_.front());
      runs_.pop_front();
      --claimed_;
      lock.unlock();
      work_waiting_.notify_one();  // room for the next run to be read
    }
    next_ = 0;
  }
  const std::size_t i = next_++;
  if (const std::exception_ptr error = current_->errors[i]) std::rethrow_exception(error);
  if (!current_->results[i]) throw std::runtime_error("row not computed");
  return &*current_->results[i];
}

}  // namespace korvan
