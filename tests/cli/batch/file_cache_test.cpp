#include "cli/batch/file_cache.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>

#include "core/job/estructura.h"
#include "support/child_process.h"

namespace korvan {
namespace {

// Counts the reads of each path; "N.log" holds N empty jobs and keeps the
// wanted ones, "bad.log" fails.
struct CountingReader {
  std::mutex mutex;
  std::map<std::string, int> reads;

  FileReader reader() {
    return [this](const std::string& path, const WantedJobs& wanted) {
      {
        std::lock_guard lock(mutex);
        ++reads[path];
      }
      if (path == "bad.log") throw std::runtime_error("bad.log: cannot open");
      KeptJobs kept;
      kept.job_count = static_cast<std::size_t>(std::stoi(path));
      for (std::size_t i = 0; i < kept.job_count; ++i)
        if (std::find(wanted.indices.begin(), wanted.indices.end(), i) != wanted.indices.end() ||
            (wanted.last && i + 1 == kept.job_count)) {
          kept.indices.push_back(i);
          kept.jobs.push_back(std::make_shared<Estructura>());
        }
      return kept;
    };
  }
};

// File "N.log" wanting its first job and its last.
std::vector<FileToRead> files_of(const std::vector<std::string>& paths) {
  std::vector<FileToRead> files;
  for (const std::string& path : paths) files.push_back({path, {{0}, true}});
  return files;
}

class FileCacheThreads : public testing::TestWithParam<unsigned> {};

TEST_P(FileCacheThreads, ReadsEachFileOnceAndKeepsItsOutcome) {
  CountingReader counter;
  std::vector<std::string> paths = {"bad.log"};
  for (int i = 1; i <= 40; ++i) paths.push_back(std::to_string(i) + ".log");
  FileCache cache(files_of(paths), GetParam(), counter.reader());

  for (int round = 0; round < 3; ++round) {
    for (std::size_t i = 1; i <= 40; ++i) {
      const FileReading& reading = cache.get(std::to_string(i) + ".log");
      EXPECT_FALSE(reading.error);
      EXPECT_EQ(reading.kept.job_count, i);
      const std::vector<std::size_t> kept = i == 1 ? std::vector<std::size_t>{0} : std::vector<std::size_t>{0, i - 1};
      EXPECT_EQ(reading.kept.indices, kept);
      // Lent: the same jobs, without a share of them.
      ASSERT_EQ(reading.borrowed.size(), kept.size());
      for (std::size_t k = 0; k < kept.size(); ++k) {
        EXPECT_EQ(reading.borrowed[k].get(), reading.kept.jobs[k].get());
        EXPECT_EQ(reading.borrowed[k].use_count(), 0);
      }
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
    FileCache cache(files_of(paths), 8, counter.reader());
    const bool read = cache.wait_for("5.log", std::chrono::milliseconds(0)) && cache.get("3.log").kept.job_count == 3 &&
                      cache.get("bad.log").error && cache.get("5.log").kept.job_count == 5;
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
  FileReader reader = [&](const std::string&, const WantedJobs&) {
    std::unique_lock lock(mutex);
    peak = std::max(peak, ++running);
    changed.notify_all();
    changed.wait_for(lock, std::chrono::seconds(10), [&] { return peak >= 4; });
    --running;
    return KeptJobs{};
  };
  FileCache cache(files_of({"a", "b", "c", "d", "e", "f", "g", "h"}), 4, reader);
  for (const char* path : {"a", "b", "c", "d", "e", "f", "g", "h"}) cache.get(path);
  EXPECT_EQ(peak, 4);
}

TEST(FileCache, WaitForTellsWhetherAFileIsRead) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  FileReader reader = [released](const std::string&, const WantedJobs&) {
    released.wait();
    return KeptJobs{};
  };
  FileCache cache(files_of({"slow.log"}), 1, reader);
  EXPECT_FALSE(cache.wait_for("slow.log", std::chrono::milliseconds(20)));
  release.set_value();
  EXPECT_TRUE(cache.wait_for("slow.log", std::chrono::seconds(10)));
}

}  // namespace
}  // namespace korvan
