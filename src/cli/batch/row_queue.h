#pragma once
// The rows of a batch computed on worker threads and handed back in table
// order. The workers also take the rows from the table (one of them at a
// time, a run of rows at a go), so that the caller only writes the results;
// at most about `window` rows are read and not yet taken, so the memory held
// stays that of a few rows whatever the table's length. With no worker (one
// thread asked, or none could be made) each run of rows is read and computed
// on the caller's thread when it is taken, exactly as one after another.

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
  // The next row in table order into its argument; false after the last.
  // Called on one thread at a time, never again once it gave false.
  using Source = std::function<bool(BatchRow&)>;
  using Work = std::function<RowResult(const BatchRow&)>;

  // `threads` counts the caller: 1 reads and computes every row on the
  // caller's thread. `window`: rows held at most, read and not yet taken.
  RowQueue(unsigned threads, std::size_t window, Source source, Work work);
  ~RowQueue();
  RowQueue(const RowQueue&) = delete;
  RowQueue& operator=(const RowQueue&) = delete;

  // The next row's result in table order, waiting at most `timeout` for it;
  // null when it is not done yet or when every row was taken (finished()).
  // It stays the queue's until the next take(): the workers free the rows'
  // memory, as allocating it was theirs too (a thread freeing what others
  // allocate waits on their allocator's locks). Rethrows what computing the
  // row threw, or, after the last row, what reading the table threw.
  RowResult* take(std::chrono::milliseconds timeout);
  // Every row of the source was taken.
  bool finished() const { return finished_; }

 private:
  // Rows are read and computed in runs of consecutive rows: one lock and one
  // wake-up per run, not per row (a row takes some microseconds). The run
  // being handed back belongs to the caller alone.
  struct Run {
    std::vector<BatchRow> rows;
    std::vector<std::optional<RowResult>> results;
    std::vector<std::exception_ptr> errors;
    bool done = false;
  };

  void work();
  // Up to run_size_ rows from the source; `ended` when it gave its last.
  Run read_run(bool& ended);
  // A run read from the source and put at the end of runs_ (the mutex held
  // by `lock`, released while reading).
  void read_shared_run(std::unique_lock<std::mutex>& lock);
  static void compute(const Work& work, Run& run);
  // Whether a worker may read the next run now (the mutex held).
  bool may_read() const { return !source_done_ && !reading_ && runs_.size() < max_runs_; }

  Source source_;
  Work work_;
  std::size_t run_size_;
  std::size_t max_runs_;
  std::exception_ptr source_error_;  // what the source threw; its rows end there
  // The caller's side.
  std::optional<Run> current_;  // the run whose rows take() hands back
  std::size_t next_ = 0;        // its next row
  std::vector<Run> spent_;      // runs handed back, for the workers to free
  bool finished_ = false;
  // Shared with the workers.
  std::mutex mutex_;
  std::condition_variable work_waiting_;  // for the workers
  std::condition_variable run_done_;      // for the caller
  bool stopping_ = false;
  bool reading_ = false;      // a worker is reading a run from the source
  bool source_done_ = false;  // the source gave its last row
  std::deque<Run> runs_;      // read, in table order
  std::vector<Run> to_free_;  // spent runs given to the workers
  std::size_t claimed_ = 0;   // runs from the front a worker has taken up
  std::vector<std::thread> workers_;
};

}  // namespace korvan
