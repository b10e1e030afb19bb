#pragma once
// The rows of a batch computed on worker threads and handed back in table
// order. The caller submits rows in order and takes their results in the
// same order; at most `window` rows are submitted and not yet taken, so the
// memory held stays that of a few rows whatever the table's length. With no
// worker (one thread asked, or none could be made) each row is computed on
// the caller's thread when it is taken, exactly as one after another.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "cli/batch/batch_row.h"

namespace korvan {

// What a row gives back: its run, and the texts its outputs take, made on
// the worker so that the caller only writes them.
struct RowResult {
  RowRun run;
  std::string panels;         // the panel texts of a kept row, when printed
  std::string results_block;  // the results file's block of a kept row, when saved
};

class RowQueue {
 public:
  using Work = std::function<RowResult(const BatchRow&)>;

  // `threads` counts the caller: 1 computes every row on the caller's thread.
  RowQueue(unsigned threads, std::size_t window, Work work);
  ~RowQueue();
  RowQueue(const RowQueue&) = delete;
  RowQueue& operator=(const RowQueue&) = delete;

  bool full() const;
  bool empty() const;
  // The next row in table order; the queue must not be full.
  void submit(BatchRow row);
  // The oldest row's result, waiting at most `timeout` for it; none when it
  // is not done yet. Rethrows what computing it threw.
  std::optional<RowResult> take(std::chrono::milliseconds timeout);

 private:
  struct Slot {
    BatchRow row;
    std::optional<RowResult> result;
    std::exception_ptr error;
  };

  void work(std::stop_token stop);
  void compute(Slot& slot);

  Work work_;
  std::size_t window_;
  mutable std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<Slot> slots_;             // submitted, not taken; references stay valid
  std::size_t claimed_ = 0;            // slots from the front that a worker has taken up
  std::vector<std::jthread> workers_;  // last: joined before the rest goes
};

}  // namespace korvan
