#include "core/report/results_file.h"
#include "core/files/text_file_writer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#ifndef _WIN32
#include <sys/resource.h>

#include <csignal>
#endif

#include "core/engine/ejecucion.h"
#include "core/report/run_texts.h"
#include "support/file_bytes.h"
#include "support/species_fixture.h"

namespace korvan {
namespace {

namespace fs = std::filesystem;

using testing_support::read_bytes;
using testing_support::species;

class ResultsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("korvan_results_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::permissions(folder, fs::perms::owner_all, ignored);
    fs::remove_all(folder, ignored);
  }
  std::size_t entries() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {})); }
  fs::path folder;
};

TEST_F(ResultsFileTest, HoldsEveryRecordBlockInRunOrder) {
  EXPECT_EQ(results_file_text({}), "");
  const auto R1 = species({-100.0, -99.95, -99.94, 298.15});
  const auto TS = species({-99.98, -99.935, -99.93, 298.15, -1200.5});
  const auto P1 = species({-100.01, -99.96, -99.95, 298.15});
  std::vector<Ejecucion> records;
  for (bool cage : {true, false}) {
    records.emplace_back(cage ? "first" : "second", R1, nullptr, TS, P1, nullptr, cage);
    records.back().run();
  }
  const std::string text = results_file_text(records);
  EXPECT_EQ(text, record_block(records[0]) + record_block(records[1]));
  EXPECT_LT(text.find("Pathway: first"), text.find("Pathway: second"));
}

TEST_F(ResultsFileTest, WritesUtf8WithThePlatformsLineEnds) {
  const fs::path target = folder / "results";  // no extension added
  write_text_file(target, "Pathway: Å\nline\n");
#ifdef _WIN32
  EXPECT_EQ(read_bytes(target), "Pathway: Å\r\nline\r\n");
#else
  EXPECT_EQ(read_bytes(target), "Pathway: Å\nline\n");
#endif
  EXPECT_EQ(entries(), 1u);  // no temporary file left behind
}

TEST_F(ResultsFileTest, SavingAgainReplacesTheWholeFile) {
  const fs::path target = folder / "out.txt";
  write_text_file(target, "a much longer first text\n");
  write_text_file(target, "short\n");
  EXPECT_EQ(read_bytes(target), "short\n");
  write_text_file(target, "");
  EXPECT_EQ(read_bytes(target), "");
  EXPECT_EQ(entries(), 1u);
}

#ifndef _WIN32
TEST_F(ResultsFileTest, AWriteThatFailsPartWayLeavesTheExistingFileAsItWas) {
  // A file-size limit makes the write fail after its first kilobyte, even
  // for a user whom folder permissions do not stop.
  const fs::path target = folder / "out.txt";
  write_text_file(target, "kept\n");
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  bool failed = false;
  try {
    write_text_file(target, std::string(64 * 1024, 'x'));
  } catch (const SaveError& error) {
    failed = true;
    EXPECT_NE(std::string(error.what()).find("File too large"), std::string::npos) << error.what();
  }
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous_handler);
  EXPECT_TRUE(failed);
  EXPECT_EQ(read_bytes(target), "kept\n");
  EXPECT_EQ(entries(), 1u);
}
#endif

TEST_F(ResultsFileTest, FailuresCarryTheSystemsDescription) {
  try {
    write_text_file(folder, "x\n");
    FAIL() << "a folder was replaced";
  } catch (const SaveError& error) {
    EXPECT_NE(std::string(error.what()).find("Is a directory"), std::string::npos) << error.what();
  }
  try {
    write_text_file(folder / "missing" / "out.txt", "x\n");
    FAIL() << "wrote into a missing folder";
  } catch (const SaveError& error) {
    EXPECT_NE(std::string(error.what()).find("No such file or directory"), std::string::npos) << error.what();
  }
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(entries(), 0u);
}

}  // namespace
}  // namespace korvan
