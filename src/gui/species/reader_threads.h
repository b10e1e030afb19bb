#pragma once
// Detached reader threads. Nothing waits for them: a read still running when
// the program ends is abandoned. The count of running readers tells the
// program whether it must leave without running static destructors
// (see leave_now_if_readers_run).

#include <functional>
#include <thread>

namespace korvan::gui {

// Runs `body` on a new detached thread. `body` must own (by value or
// shared_ptr) everything it touches. The thread counts as running until
// `body` and everything it captured are destroyed.
std::thread::id start_reader_thread(std::function<void()> body);

// Threads started above that have not finished yet.
int running_reader_threads();

// Called when the event loop has ended. While a reader still runs, the
// process ends here with `exit_code`, through std::quick_exit: a normal exit
// would run the destructors of static objects (the C++ and Qt runtimes')
// while the reader may still use them. Returns when no reader runs.
void leave_now_if_readers_run(int exit_code);

}  // namespace korvan::gui
