#include "core/report/results_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/engine/ejecucion.h"
#include "core/files/text_file_writer.h"
#include "core/report/run_texts.h"
#include "support/file_bytes.h"
#include "support/species_fixture.h"
#include "support/temp_folder.h"

namespace korvan {
namespace {

namespace fs = std::filesystem;

using testing_support::read_bytes;
using testing_support::species;

// What a save does when it can; what it does when it cannot is in
// save_failures_test.cpp.
class ResultsFileTest : public ::testing::Test {
 protected:
  std::size_t entries() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {})); }
  const testing_support::TempFolder temp{"korvan-results"};
  const fs::path folder = temp.path();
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
  EXPECT_EQ(read_bytes(target), "Pathway: Å\nline\n");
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

}  // namespace
}  // namespace korvan
