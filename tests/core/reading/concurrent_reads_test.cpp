// Reads on many threads at once, as batch's workers and the window's species
// slots run them: each must give what the same read gives alone. The jobs of
// every reading share their fields' initial states (one per kind), so a read
// that wrote through one, or any other state shared between readings, shows
// here as a job that reads differently (and, in a -fsanitize=thread build, as
// a data race).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "core/reading/read_output.h"
#include "support/reader/structure_digest.h"

namespace korvan {
namespace {

namespace fs = std::filesystem;

// The fixtures of tests/data, and every real output when the corpus is there.
std::vector<std::string> outputs() {
  std::vector<std::string> paths;
  for (const fs::path& folder : {fs::path(KORVAN_TEST_DATA_DIR), fs::path(KORVAN_CORPUS_DIR)}) {
    if (!fs::is_directory(folder)) continue;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
      const std::string extension = entry.path().extension().string();
      if (entry.is_regular_file() && (extension == ".log" || extension == ".out"))
        paths.push_back(entry.path().string());
    }
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

// The format, the program of each job and every field's state and value; or
// the error.
std::string outcome_of(const std::string& path) {
  try {
    const OutputReading reading = read_output(path);
    std::string text = std::string(reading.format) + " " + reading.version + "\n";
    for (const auto& job : reading.structures) text += job->program() + " " + job->program_version() + "\n";
    return text + testing_support::digest_of(reading.lines_read, reading.structures);
  } catch (const ReadError& error) {
    return std::string("error: ") + error.what();
  }
}

TEST(ConcurrentReads, EachThreadReadsEveryFileAsOneReadAloneDoes) {
  const std::vector<std::string> paths = outputs();
  ASSERT_FALSE(paths.empty());
  if (!fs::is_directory(KORVAN_CORPUS_DIR))
    std::cout << "[ NOTE ] the corpus is not at " << KORVAN_CORPUS_DIR << ": only the test fixtures are read\n";
  std::vector<std::string> alone;
  for (const std::string& path : paths) alone.push_back(outcome_of(path));

  // Each thread starts at another file, so that different files and the
  // same file are read at the same time.
  constexpr std::size_t THREADS = 8;
  std::vector<std::vector<std::string>> outcomes(THREADS, std::vector<std::string>(paths.size()));
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < THREADS; ++t) {
    threads.emplace_back([&, t] {
      for (std::size_t k = 0; k < paths.size(); ++k) {
        const std::size_t i = (k + t * paths.size() / THREADS) % paths.size();
        outcomes[t][i] = outcome_of(paths[i]);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (std::size_t t = 0; t < THREADS; ++t)
    for (std::size_t i = 0; i < paths.size(); ++i) EXPECT_EQ(outcomes[t][i], alone[i]) << paths[i] << ", thread " << t;
}

}  // namespace
}  // namespace korvan
