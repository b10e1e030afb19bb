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
  std::string csv_line;       // the row's summary line, when a CSV summary is written
  std::string json_entry;     // the row's summary entry, when a JSON summary is written
};

class RowQueue {
 public:
  using Work = std::function<RowResult(const BatchRow&)>;

  // `threads` counts the caller: 1 computes every row on the caller's
  // thread. `window`: rows held at most, submitted and not yet taken.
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
  // Rows go to the workers in runs of consecutive rows: one lock and one
  // wake-up per run, not per row (a row takes some microseconds). The run
  // being filled and the run being handed back belong to the caller alone.
  struct Run {
    std::vector<BatchRow> rows;
    std::vector<std::optional<RowResult>> results;
    std::vector<std::exception_ptr> errors;
    bool done = false;
  };

  void work();
  void publish_open_run();
  static void compute(const Work& work, Run& run);

  Work work_;
  std::size_t run_size_;
  std::size_t max_runs_;
  // The caller's side.
  Run open_;                    // rows submitted, not yet given to the workers
  std::optional<Run> current_;  // the run whose rows take() hands back
  std::size_t next_ = 0;        // its next row
  std::size_t in_flight_ = 0;   // runs given to the workers, not yet taken back
  // Shared with the workers.
  std::mutex mutex_;
  std::condition_variable work_waiting_;  // for the workers
  std::condition_variable run_done_;      // for the caller
  bool stopping_ = false;
  std::deque<Run> runs_;     // given to the workers, in table order
  std::size_t claimed_ = 0;  // runs from the front a worker has taken up
  std::vector<std::thread> workers_;
};

}  // namespace korvan
