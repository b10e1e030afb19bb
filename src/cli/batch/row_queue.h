#pragma once
// The chunks of rows of a batch computed on worker threads and handed back in
// table order. Each worker takes the next chunk not taken yet, reads its rows
// and computes them; at most `window` chunks are taken and not yet handed
// back, so the memory held stays that of a few chunks whatever the table's
// length. With no worker (one thread asked, or none could be made) each chunk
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

// What a chunk of rows gives back: the texts of its outputs, joined on the
// worker so that the caller writes one piece per chunk.
struct ChunkResult {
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
  // Computes chunk `index` (0-based, in table order). Called on the workers,
  // several at once, for different chunks.
  using Work = std::function<ChunkResult(std::size_t index)>;

  // `threads` counts the caller: 1 computes every chunk on the caller's
  // thread. `window`: chunks taken by the workers and not handed back, at most.
  RowQueue(unsigned threads, std::size_t chunks, std::size_t window, std::size_t text_budget, Work work);
  ~RowQueue();
  RowQueue(const RowQueue&) = delete;
  RowQueue& operator=(const RowQueue&) = delete;

  // The next chunk's result in table order, waiting at most `timeout` for it;
  // null when it is not done yet or when every chunk was taken (finished()).
  // It stays the queue's until the next take(); then the next worker to take
  // up a chunk frees it, as allocating it was the workers' too (a thread
  // freeing what others allocate waits on their allocator's locks).
  // Rethrows what computing the chunk threw.
  ChunkResult* take(std::chrono::milliseconds timeout);
  // Every chunk was taken, or the last one handed back ended the table.
  bool finished() const { return finished_; }
  // The workers waiting for room (the window or the text budget full, or
  // every chunk taken up): once all of them wait, the queue has taken up all
  // it may until the caller takes a chunk. For tests.
  std::size_t idle_workers();
  std::size_t worker_count() const { return workers_.size(); }

 private:
  struct Slot {
    std::optional<ChunkResult> result;
    std::exception_ptr error;
    bool done = false;
    std::size_t bytes = 0;  // its text, while done and not handed back
  };

  void work();
  void compute(std::size_t index);

  Work work_;
  std::size_t chunks_;
  std::vector<Slot> slots_;  // chunk k in slot k % window
  // The caller's side.
  std::size_t next_ = 0;  // the chunk take() hands back next
  bool holding_ = false;  // chunk next_ - 1 is still the caller's
  bool finished_ = false;
  // Shared with the workers.
  std::mutex mutex_;
  std::condition_variable work_waiting_;  // for the workers
  std::condition_variable run_done_;      // for the caller
  bool stopping_ = false;
  std::size_t claimed_ = 0;   // chunks a worker has taken up
  std::size_t released_ = 0;  // chunks handed back whose slot may be used again
  std::size_t text_budget_;
  std::size_t held_bytes_ = 0;        // text of the chunks done and not handed back
  std::vector<ChunkResult> to_free_;  // chunks handed back, for a worker to free
  std::size_t idle_ = 0;              // workers waiting for room
  std::vector<std::thread> workers_;
};

}  // namespace korvan
