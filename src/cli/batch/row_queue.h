#pragma once
// The runs of rows of a batch computed on worker threads and handed back in
// table order. Each worker takes the next run not taken yet, reads its rows
// and computes them; at most `window` runs are taken and not yet handed
// back, so the memory held stays that of a few runs whatever the table's
// length. With no worker (one thread asked, or none could be made) each run
// is computed on the caller's thread when it is taken, exactly as one row
// after another.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "cli/batch/batch_row.h"

namespace korvan {

// What a run of rows gives back: the texts of its outputs, joined on the
// worker so that the caller writes one piece per run.
struct RunResult {
  std::size_t rows = 0;  // computed, in table order
  // Each row's run, when the caller still reads them (channels, profiles).
  std::vector<RowRun> runs;
  // Each row's stderr lines, formatted.
  std::vector<std::string> messages;
  bool any_messages = false;
  // Where each row's panel text ends in `panels`, when they are printed.
  std::vector<std::size_t> panel_ends;
  std::string panels;   // the panel texts of the kept rows, when printed
  std::string results;  // the results file's blocks of the kept rows, when saved
  std::string csv;      // the rows' summary lines, when a CSV summary is written
  std::string json;     // the rows' summary entries, joined by ",\n", when a JSON summary is written
  bool failed = false;  // a row failed
  // The row after the last one computed threw this; it is rethrown once
  // the rows before it are written.
  std::exception_ptr error;
  // The table ends after these rows (it changed since it was indexed).
  bool last = false;

  // The bytes of its texts: what holding it costs.
  std::size_t text_bytes() const;
};

class RowQueue {
 public:
  // Computes run `index` (0-based, in table order). Called on the workers,
  // several at once, for different runs.
  using Work = std::function<RunResult(std::size_t index)>;

  // `threads` counts the caller: 1 computes every run on the caller's
  // thread. `window`: runs taken by the workers and not handed back, at most.
  RowQueue(unsigned threads, std::size_t runs, std::size_t window, std::size_t text_budget, Work work);
  ~RowQueue();
  RowQueue(const RowQueue&) = delete;
  RowQueue& operator=(const RowQueue&) = delete;

  // The next run's result in table order, waiting at most `timeout` for it;
  // null when it is not done yet or when every run was taken (finished()).
  // It stays the queue's until the next take(); then the next worker to take
  // up a run frees it, as allocating it was the workers' too (a thread
  // freeing what others allocate waits on their allocator's locks).
  // Rethrows what computing the run threw.
  RunResult* take(std::chrono::milliseconds timeout);
  // Every run was taken, or the last one handed back ended the table.
  bool finished() const { return finished_; }

 private:
  struct Slot {
    std::optional<RunResult> result;
    std::exception_ptr error;
    bool done = false;
    std::size_t bytes = 0;  // its text, while done and not handed back
  };

  void work();
  void compute(std::size_t index);

  Work work_;
  std::size_t runs_;
  std::vector<Slot> slots_;  // run k in slot k % window
  // The caller's side.
  std::size_t next_ = 0;  // the run take() hands back next
  bool holding_ = false;  // run next_ - 1 is still the caller's
  bool finished_ = false;
  // Shared with the workers.
  std::mutex mutex_;
  std::condition_variable work_waiting_;  // for the workers
  std::condition_variable run_done_;      // for the caller
  bool stopping_ = false;
  std::size_t claimed_ = 0;   // runs a worker has taken up
  std::size_t released_ = 0;  // runs handed back whose slot may be used again
  std::size_t text_budget_;
  std::size_t held_bytes_ = 0;      // text of the runs done and not handed back
  std::vector<RunResult> to_free_;  // runs handed back, for a worker to free
  std::size_t idle_ = 0;            // workers waiting for room
  std::vector<std::thread> workers_;
};

}  // namespace korvan
