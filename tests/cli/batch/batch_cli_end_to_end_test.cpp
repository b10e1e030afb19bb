// Runs the built korvan-cli on tables over the shared corpus, as a user would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "support/corpus.h"
#include "support/file_bytes.h"
#include "support/shell_command.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

const fs::path DATA = fs::path(KORVAN_TEST_DATA_DIR) / "batch";
const fs::path EXAMPLE = DATA / "corpus_pathways.csv";
const fs::path CHANNELS_EXAMPLE = DATA / "corpus_channels.csv";

using korvan::testing_support::read_bytes;
using korvan::testing_support::run_shell;
using korvan::testing_support::shell_quoted;
using korvan::testing_support::ShellOutcome;
const std::string CLI = std::string("'") + KORVAN_CLI_PATH + "'";

// The tables' cells reach the corpus beside the checkout.
const fs::path CORPUS_BESIDE_CHECKOUT = EXAMPLE.parent_path() / "../../../../shared/corpus";

TEST(BatchCliEndToEnd, ExampleTableRunsWithItsOneFailingRow) {
  KORVAN_SKIP_WITHOUT_CORPUS(CORPUS_BESIDE_CHECKOUT);
  const korvan::testing_support::TempFolder folder;
  const fs::path summary = folder.path() / "summary.json";
  // With an output option nothing goes to stdout: this is stderr alone.
  const ShellOutcome outcome = run_shell(CLI + " batch " + shell_quoted(EXAMPLE) + " --json " + shell_quoted(summary));
  EXPECT_EQ(outcome.code, 1);
  EXPECT_EQ(outcome.out,
            "korvan-cli: row 4 (Not a TS: methane): Invalid TS: Transition state must have exactly 1 imaginary "
            "frequency (found 0).\n");
  std::ifstream file(summary);
  std::vector<std::string> statuses;
  for (const auto& row : nlohmann::json::parse(file)) statuses.push_back(row["status"]);
  EXPECT_EQ(statuses, (std::vector<std::string>{"ok", "ok", "ok", "error"}));
}

TEST(BatchCliEndToEnd, TableWithoutChannelColumnsPrintsAndWritesExactlyAsBefore) {
  // The expected files were written by korvan-cli before tables had channel
  // and fraction columns.
  KORVAN_SKIP_WITHOUT_CORPUS(CORPUS_BESIDE_CHECKOUT);
  korvan::testing_support::TempFolder folder("korvan-batch-unchanged");
  const fs::path out = folder.path() / "stdout.txt";
  const fs::path err = folder.path() / "stderr.txt";
  // The parentheses keep stdout and stderr apart from run_shell's own 2>&1.
  EXPECT_EQ(run_shell("(" + CLI + " batch " + shell_quoted(EXAMPLE) + " >" + shell_quoted(out) + " 2>" +
                      shell_quoted(err) + ")")
                .code,
            1);
  EXPECT_EQ(read_bytes(out), read_bytes(DATA / "pathways_panels.txt"));
  EXPECT_EQ(read_bytes(err), read_bytes(DATA / "pathways_stderr.txt"));

  const fs::path results = folder.path() / "results.txt";
  const fs::path csv = folder.path() / "summary.csv";
  const fs::path json = folder.path() / "summary.json";
  EXPECT_EQ(run_shell("(" + CLI + " batch " + shell_quoted(EXAMPLE) + " --save " + shell_quoted(results) + " --csv " +
                      shell_quoted(csv) + " --json " + shell_quoted(json) + " >" + shell_quoted(out) + " 2>" +
                      shell_quoted(err) + ")")
                .code,
            1);
  EXPECT_EQ(read_bytes(out), "");
  EXPECT_EQ(read_bytes(err), read_bytes(DATA / "pathways_stderr.txt"));
  EXPECT_EQ(read_bytes(results), read_bytes(DATA / "pathways_results.txt"));
  EXPECT_EQ(read_bytes(csv), read_bytes(DATA / "pathways_summary.csv"));
  EXPECT_EQ(read_bytes(json), read_bytes(DATA / "pathways_summary.json"));
}

TEST(BatchCliEndToEnd, ChannelsExampleSumsItsThreeChannels) {
  KORVAN_SKIP_WITHOUT_CORPUS(CORPUS_BESIDE_CHECKOUT);
  korvan::testing_support::TempFolder folder("korvan-batch-channels");
  const fs::path reactions = folder.path() / "reactions.json";
  const ShellOutcome outcome =
      run_shell(CLI + " batch " + shell_quoted(CHANNELS_EXAMPLE) + " --reactions " + shell_quoted(reactions));
  EXPECT_EQ(outcome.code, 0) << outcome.out;
  EXPECT_NE(outcome.out.find("Reaction: Aminoxylation\n"), std::string::npos) << outcome.out;
  const nlohmann::json got = nlohmann::json::parse(read_bytes(reactions));
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0]["complete"], true);
  ASSERT_EQ(got[0]["channels"].size(), 3u);
  double weighted = 0;
  double branching = 0;
  for (const auto& channel : got[0]["channels"]) {
    weighted += channel["fraction"].get<double>() * channel["rate"].get<double>();
    branching += channel["branching"].get<double>();
  }
  EXPECT_DOUBLE_EQ(got[0]["k_overall"].get<double>(), weighted);
  EXPECT_NEAR(branching, 100.0, 1e-9);
}

TEST(BatchCliEndToEnd, UsageErrorsAndUnusableTablesExitTwo) {
  const std::string cases[] = {
      CLI + " batch " + shell_quoted(EXAMPLE) + " --jobs 0",
      CLI + " batch " + shell_quoted(CHANNELS_EXAMPLE) + " --reactions reactions.txt",
      CLI + " batch",
      CLI + " batch " + shell_quoted(fs::temp_directory_path() / "korvan-no-such-table.csv"),
  };
  for (const std::string& command : cases) EXPECT_EQ(run_shell(command).code, 2) << command;
}

}  // namespace
