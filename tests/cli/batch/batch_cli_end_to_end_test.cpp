// Runs the built korvan-cli on the example table, as a user would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "support/shell_command.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

const fs::path EXAMPLE = fs::path(KORVAN_EXAMPLES_DIR) / "batch" / "pathways.csv";

using korvan::testing_support::run_shell;
using korvan::testing_support::shell_quoted;
using korvan::testing_support::ShellOutcome;
const std::string CLI = std::string("'") + KORVAN_CLI_PATH + "'";

TEST(BatchCliEndToEnd, ExampleTableRunsWithItsOneFailingRow) {
  // The example's cells reach the corpus beside the checkout.
  if (!fs::is_directory(EXAMPLE.parent_path() / "../../../shared/corpus"))
    GTEST_SKIP() << "the corpus is not beside this checkout";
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

TEST(BatchCliEndToEnd, UsageErrorsAndUnusableTablesExitTwo) {
  const std::string cases[] = {
      CLI + " batch " + shell_quoted(EXAMPLE) + " --jobs 0",
      CLI + " batch",
      CLI + " batch " + shell_quoted(fs::temp_directory_path() / "korvan-no-such-table.csv"),
  };
  for (const std::string& command : cases) EXPECT_EQ(run_shell(command).code, 2) << command;
}

}  // namespace
