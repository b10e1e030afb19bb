#include "cli/batch/file_cache.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>

#include "core/job/estructura.h"
#include "support/child_process.h"

namespace korvan {
namespace {

// Counts the reads of each path; "N.log" holds N empty jobs, "bad.log" fails.
struct CountingReader {
  std::mutex mutex;
  std::map<std::string, int> reads;

  FileReader reader() {
    return [this](const std::string& path) {
      {
        std::lock_guard lock(mutex);
        ++reads[path];
      }
      if (path == "bad.log") throw std::runtime_error("bad.log: cannot open");
      std::vector<std::shared_ptr<Estructura>> jobs;
      for (int i = 0; i < std::stoi(path); ++i) jobs.push_back(std::make_shared<Estructura>());
      return jobs;
    };
  }
};

class FileCacheThreads : public testing::TestWithParam<unsigned> {};

TEST_P(FileCacheThreads, ReadsEachFileOnceAndKeepsItsOutcome) {
  CountingReader counter;
  std::vector<std::string> paths = {"bad.log"};
  for (int i = 1; i <= 40; ++i) paths.push_back(std::to_string(i) + ".log");
  FileCache cache(paths, GetParam(), counter.reader());

  for (int round = 0; round < 3; ++round) {
    for (int i = 1; i <= 40; ++i) {
      const FileReading& reading = cache.get(std::to_string(i) + ".log");
      EXPECT_FALSE(reading.error);
      EXPECT_EQ(reading.structures.size(), static_cast<std::size_t>(i));
    }
    const FileReading& failed = cache.get("bad.log");
    ASSERT_TRUE(failed.error);
    EXPECT_THROW(std::rethrow_exception(failed.error), std::runtime_error);
  }
  for (const std::string& path : paths) EXPECT_EQ(counter.reads[path], 1) << path;
  EXPECT_EQ(counter.reads.size(), paths.size());
}

INSTANTIATE_TEST_SUITE_P(Threads, FileCacheThreads, testing::Values(1u, 3u, 8u, 100u));

// Under a process limit (`ulimit -u`) the system gives no thread at all: the
// files are then read on the calling thread. Runs in a child process, as the
// user nobody when started as root (whom the limit does not bind).
TEST(FileCache, WithoutThreadsFromTheSystemTheCallerReadsTheFiles) {
  const int status = testing_support::in_child([] {
    if (const int failed = testing_support::without_threads()) return failed;
    CountingReader counter;
    std::vector<std::string> paths = {"3.log", "bad.log", "5.log"};
    FileCache cache(paths, 8, counter.reader());
    const bool read = cache.wait_for("5.log", std::chrono::milliseconds(0)) &&
                      cache.get("3.log").structures.size() == 3 && cache.get("bad.log").error &&
                      cache.get("5.log").structures.size() == 5;
    return read && counter.reads.size() == 3 ? 0 : 1;
  });
  if (WIFEXITED(status) && WEXITSTATUS(status) == 77) GTEST_SKIP() << "a process limit does not stop threads here";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << testing_support::ending_of(status);
}

TEST(FileCache, ReadsOnAsManyThreadsAsAsked) {
  // Each read waits until four are under way at once; with fewer workers it
  // gives up after the timeout and the peak stays below four.
  std::mutex mutex;
  std::condition_variable changed;
  int running = 0;
  int peak = 0;
  FileReader reader = [&](const std::string&) {
    std::unique_lock lock(mutex);
    peak = std::max(peak, ++running);
    changed.notify_all();
    changed.wait_for(lock, std::chrono::seconds(10), [&] { return peak >= 4; });
    --running;
    return std::vector<std::shared_ptr<Estructura>>{};
  };
  FileCache cache({"a", "b", "c", "d", "e", "f", "g", "h"}, 4, reader);
  for (const char* path : {"a", "b", "c", "d", "e", "f", "g", "h"}) cache.get(path);
  EXPECT_EQ(peak, 4);
}

TEST(FileCache, WaitForTellsWhetherAFileIsRead) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  FileReader reader = [released](const std::string&) {
    released.wait();
    return std::vector<std::shared_ptr<Estructura>>{};
  };
  FileCache cache({"slow.log"}, 1, reader);
  EXPECT_FALSE(cache.wait_for("slow.log", std::chrono::milliseconds(20)));
  release.set_value();
  EXPECT_TRUE(cache.wait_for("slow.log", std::chrono::seconds(10)));
}

}  // namespace
}  // namespace korvan
