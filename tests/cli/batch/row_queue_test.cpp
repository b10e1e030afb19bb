// The row queue hands runs back in table order, whatever order the workers
// finish them in, rethrows a run's failure at its turn, stops after a run
// that ends the table, and takes no more runs than its window holds.

#include "cli/batch/row_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>

namespace korvan {
namespace {

using namespace std::chrono_literals;

// Run K's result has K rows; runs whose index is a multiple of 7 throw; the
// work sleeps a random while so that runs finish out of order.
ChunkResult slow_work(std::size_t index) {
  thread_local std::mt19937 random(static_cast<unsigned>(std::hash<std::thread::id>()(std::this_thread::get_id())));
  std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 300)(random)));
  if (index % 7 == 0) throw std::runtime_error("run " + std::to_string(index));
  ChunkResult result;
  result.rows = index;
  result.csv = "r" + std::to_string(index);
  return result;
}

// Waits until `done` holds, or fails the test after 30 s.
void wait_until(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!done()) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the queue's workers never came to a stop";
    std::this_thread::yield();
  }
}

std::vector<std::string> drain(RowQueue& queue) {
  std::vector<std::string> taken;
  while (!queue.finished()) {
    try {
      if (const ChunkResult* result = queue.take(10ms)) taken.push_back(result->csv);
    } catch (const std::runtime_error& error) {
      taken.push_back(error.what());
    }
  }
  return taken;
}

TEST(RowQueue, GivesChunksBackInTableOrderOnAnyNumberOfThreads) {
  std::vector<std::string> expected;
  for (std::size_t k = 0; k < 300; ++k)
    expected.push_back(k % 7 == 0 ? "run " + std::to_string(k) : "r" + std::to_string(k));
  for (unsigned threads : {1u, 2u, 8u})
    for (std::size_t window : {1u, 3u, 64u}) {
      RowQueue queue(threads, 300, window, SIZE_MAX, slow_work);
      EXPECT_EQ(drain(queue), expected) << threads << "/" << window;
    }
}

TEST(RowQueue, NoRunsFinishAtOnce) {
  for (unsigned threads : {1u, 4u}) {
    RowQueue queue(threads, 0, 8, SIZE_MAX, slow_work);
    EXPECT_TRUE(drain(queue).empty());
  }
}

// A run that ends the table (it changed since it was indexed) is the last
// one handed back, although later runs were computed.
TEST(RowQueue, ARunThatEndsTheTableIsTheLast) {
  for (unsigned threads : {1u, 3u}) {
    RowQueue queue(threads, 40, 6, SIZE_MAX, [](std::size_t index) {
      ChunkResult result;
      result.csv = "r" + std::to_string(index);
      result.last = index == 11;
      return result;
    });
    std::vector<std::string> expected;
    for (std::size_t k = 0; k <= 11; ++k) expected.push_back("r" + std::to_string(k));
    EXPECT_EQ(drain(queue), expected) << threads;
  }
}

// No more runs are started than the window holds while none is taken.
TEST(RowQueue, TakesNoMoreRunsThanItsWindowAhead) {
  std::atomic<std::size_t> started{0};
  RowQueue queue(4, 1000, 12, SIZE_MAX, [&started](std::size_t) {
    ++started;
    return ChunkResult{};
  });
  ASSERT_EQ(queue.worker_count(), 4u);
  wait_until([&queue] { return queue.idle_workers() == 4; });
  EXPECT_EQ(started.load(), 12u);
  // Each run handed back makes room for one more.
  ASSERT_NE(queue.take(1s), nullptr);
  ASSERT_NE(queue.take(1s), nullptr);
  wait_until([&] { return started.load() >= 13 && queue.idle_workers() == 4; });
  EXPECT_EQ(started.load(), 13u);  // the second is still the caller's
}

// Runs done and waiting hold at most about the text budget: with runs of
// 100 bytes and a budget of 250, three done runs stop the workers, besides
// the ones under way when the third was done.
TEST(RowQueue, TakesNoMoreRunsThanItsTextBudgetHolds) {
  std::atomic<std::size_t> started{0};
  RowQueue queue(4, 1000, 500, 250, [&started](std::size_t index) {
    ++started;
    ChunkResult result;
    result.csv = std::string(99, 'x') + std::to_string(index % 10);
    return result;
  });
  ASSERT_EQ(queue.worker_count(), 4u);
  wait_until([&queue] { return queue.idle_workers() == 4; });
  EXPECT_GE(started.load(), 3u);
  EXPECT_LE(started.load(), 3u + 4u);
  for (std::size_t k = 0; k < 1000; ++k) {
    const ChunkResult* run = queue.take(5s);
    ASSERT_NE(run, nullptr) << k;
    EXPECT_EQ(run->csv.back(), static_cast<char>('0' + k % 10));
  }
  EXPECT_EQ(queue.take(0ms), nullptr);
  EXPECT_TRUE(queue.finished());
}

TEST(RowQueue, OneThreadComputesOnTheCallersThread) {
  std::atomic<bool> on_caller{false};
  const std::thread::id caller = std::this_thread::get_id();
  RowQueue queue(1, 1, 4, SIZE_MAX, [&](std::size_t) {
    on_caller = std::this_thread::get_id() == caller;
    return ChunkResult{};
  });
  ASSERT_NE(queue.take(0ms), nullptr);
  EXPECT_EQ(queue.take(0ms), nullptr);
  EXPECT_TRUE(queue.finished());
  EXPECT_TRUE(on_caller);
}

}  // namespace
}  // namespace korvan
