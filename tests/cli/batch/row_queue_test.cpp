// The row queue hands rows back in the order they were given, whatever
// order the workers finish them in, and rethrows a row's failure at its turn.

#include "cli/batch/row_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>

namespace korvan {
namespace {

using namespace std::chrono_literals;

// Row K's result carries K in its title; row numbers that are multiples of 7
// throw; the work sleeps a random while so that rows finish out of order.
RowResult slow_work(const BatchRow& row) {
  thread_local std::mt19937 random(static_cast<unsigned>(std::hash<std::thread::id>()(std::this_thread::get_id())));
  std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 300)(random)));
  if (row.number % 7 == 0) throw std::runtime_error("row " + std::to_string(row.number));
  RowResult result;
  result.run.summary.row = row.number;
  result.run.summary.title = row.title;
  return result;
}

std::vector<std::string> drain(unsigned threads, std::size_t window, std::size_t rows) {
  RowQueue queue(threads, window, slow_work);
  std::vector<std::string> taken;
  std::size_t submitted = 0;
  while (submitted < rows || !queue.empty()) {
    while (submitted < rows && !queue.full()) {
      BatchRow row;
      row.number = ++submitted;
      row.title = "t" + std::to_string(row.number);
      queue.submit(std::move(row));
    }
    try {
      if (auto result = queue.take(10ms)) taken.push_back(result->run.summary.title);
    } catch (const std::runtime_error& error) {
      taken.push_back(error.what());
    }
  }
  return taken;
}

TEST(RowQueue, GivesRowsBackInTableOrderOnAnyNumberOfThreads) {
  std::vector<std::string> expected;
  for (std::size_t k = 1; k <= 500; ++k)
    expected.push_back(k % 7 == 0 ? "row " + std::to_string(k) : "t" + std::to_string(k));
  for (unsigned threads : {1u, 2u, 8u})
    for (std::size_t window : {1u, 3u, 64u})
      EXPECT_EQ(drain(threads, window, 500), expected) << threads << "/" << window;
}

TEST(RowQueue, HoldsNoMoreThanItsWindow) {
  RowQueue queue(4, 3, slow_work);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(queue.full());
    BatchRow row;
    row.number = static_cast<std::size_t>(i + 1);
    queue.submit(std::move(row));
  }
  EXPECT_TRUE(queue.full());
}

TEST(RowQueue, OneThreadComputesOnTheCallersThread) {
  std::atomic<bool> on_caller{false};
  const std::thread::id caller = std::this_thread::get_id();
  RowQueue queue(1, 4, [&](const BatchRow&) {
    on_caller = std::this_thread::get_id() == caller;
    return RowResult{};
  });
  queue.submit(BatchRow{});
  ASSERT_TRUE(queue.take(0ms).has_value());
  EXPECT_TRUE(on_caller);
}

}  // namespace
}  // namespace korvan
