#include "gui/species/reader_threads.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace korvan::gui {

namespace {

// Trivially destructible, so no exit path destroys it under a reader.
std::atomic<int> running_readers{0};

void reader_thread_main(std::function<void()> body_argument) {
  struct Finished {
    ~Finished() { running_readers.fetch_sub(1, std::memory_order_acq_rel); }
  } finished;
  // Moved into this scope so that it is destroyed before `finished`.
  std::function<void()> body = std::move(body_argument);
  body();
}

}  // namespace

std::thread::id start_reader_thread(std::function<void()> body) {
  running_readers.fetch_add(1, std::memory_order_acq_rel);
  std::thread thread;
  try {
    thread = std::thread(reader_thread_main, std::move(body));
  } catch (...) {
    running_readers.fetch_sub(1, std::memory_order_acq_rel);
    throw;
  }
  const std::thread::id id = thread.get_id();
  thread.detach();
  return id;
}

int running_reader_threads() { return running_readers.load(std::memory_order_acquire); }

void leave_now_if_readers_run(int exit_code) {
  if (running_reader_threads() == 0) return;
  // Only the program's own output is flushed: fflush(nullptr) would wait for
  // the lock of a file that a reader holds while it waits in fread, for ever
  // when the file is a pipe or a stalled network file.
  std::fflush(stdout);
  std::fflush(stderr);
  std::quick_exit(exit_code);
}

}  // namespace korvan::gui
