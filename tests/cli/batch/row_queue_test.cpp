// The row queue hands rows back in the order they were given, whatever
// order the workers finish them in, and rethrows a row's failure at its turn.

#include "cli/batch/row_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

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

// Rows 1..`rows`, row K titled "tK".
RowQueue::Source numbered_rows(std::size_t rows) {
  return [rows, given = std::size_t{0}](BatchRow& row) mutable {
    if (given == rows) return false;
    row = BatchRow();
    row.number = ++given;
    row.title = "t" + std::to_string(row.number);
    return true;
  };
}

std::vector<std::string> drain(RowQueue& queue) {
  std::vector<std::string> taken;
  while (!queue.finished()) {
    try {
      if (const RowResult* result = queue.take(10ms)) taken.push_back(result->run.summary.title);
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
    for (std::size_t window : {1u, 3u, 64u}) {
      RowQueue queue(threads, window, numbered_rows(500), slow_work);
      EXPECT_EQ(drain(queue), expected) << threads << "/" << window;
    }
}

TEST(RowQueue, AnEmptySourceFinishesAtOnce) {
  for (unsigned threads : {1u, 4u}) {
    RowQueue queue(threads, 8, numbered_rows(0), slow_work);
    EXPECT_TRUE(drain(queue).empty());
  }
}

// What the source throws ends its rows; the rows before come back first,
// then the failure, once.
TEST(RowQueue, ASourceFailureComesAfterTheRowsReadBeforeIt) {
  for (unsigned threads : {1u, 3u}) {
    std::size_t given = 0;
    RowQueue queue(
        threads, 4,
        [&given](BatchRow& row) {
          if (given == 10) throw std::runtime_error("table gone");
          row = BatchRow();
          row.number = ++given + 100;  // no multiple of 7 below 111 but 105
          row.title = "t" + std::to_string(row.number);
          return true;
        },
        slow_work);
    const std::vector<std::string> expected = {"t101", "t102", "t103", "t104", "row 105",   "t106",
                                               "t107", "t108", "t109", "t110", "table gone"};
    EXPECT_EQ(drain(queue), expected) << threads;
  }
}

// No more rows are read than the window holds while none is taken.
TEST(RowQueue, ReadsNoMoreThanItsWindowAhead) {
  std::atomic<std::size_t> read{0};
  RowQueue queue(
      4, 12,
      [&read](BatchRow& row) {
        row.number = ++read;
        return true;  // endless
      },
      slow_work);
  std::this_thread::sleep_for(100ms);
  EXPECT_LE(read.load(), 12u);
  EXPECT_GE(read.load(), 1u);
}

TEST(RowQueue, OneThreadReadsAndComputesOnTheCallersThread) {
  std::atomic<bool> on_caller{false};
  std::atomic<bool> read_on_caller{false};
  const std::thread::id caller = std::this_thread::get_id();
  RowQueue queue(
      1, 4,
      [&, given = false](BatchRow&) mutable {
        read_on_caller = std::this_thread::get_id() == caller;
        return !std::exchange(given, true);
      },
      [&](const BatchRow&) {
        on_caller = std::this_thread::get_id() == caller;
        return RowResult{};
      });
  ASSERT_NE(queue.take(0ms), nullptr);
  EXPECT_EQ(queue.take(0ms), nullptr);
  EXPECT_TRUE(queue.finished());
  EXPECT_TRUE(on_caller);
  EXPECT_TRUE(read_on_caller);
}

}  // namespace
}  // namespace korvan
