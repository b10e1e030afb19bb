// Runs the built korvan-cli on the example table, as a user would.
#include <gtest/gtest.h>

#include "temp_path.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#ifdef _WIN32
#define popen _popen
#define pclose _pclose
#define WIFEXITED(status) true
#define WEXITSTATUS(status) (status)
#endif

namespace {

namespace fs = std::filesystem;

const fs::path EXAMPLE = fs::path(KORVAN_EXAMPLES_DIR) / "batch" / "pathways.csv";

struct Outcome {
  int code;
  std::string out;
};

// What the command prints on stdout (redirect stderr into it as needed).
Outcome shell(const std::string& command) {
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {-1, ""};
  std::string out;
  std::array<char, 4096> buffer{};
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }
const std::string CLI = std::string("'") + KORVAN_CLI_PATH + "'";

TEST(BatchCliEndToEnd, ExampleTableRunsWithItsOneFailingRow) {
  // The example's cells reach the corpus beside the checkout.
  if (!fs::is_directory(EXAMPLE.parent_path() / "../../../shared/corpus"))
    GTEST_SKIP() << "the corpus is not beside this checkout";
  const fs::path summary = korvan::unique_temp_path("korvan_batch_example_summary.json");
  fs::remove(summary);
  // With an output option nothing goes to stdout: this is stderr alone.
  const Outcome outcome = shell(CLI + " batch " + quoted(EXAMPLE) + " --json " + quoted(summary) + " 2>&1");
  EXPECT_EQ(outcome.code, 1);
  EXPECT_EQ(outcome.out,
            "korvan-cli: row 4 (Not a TS: methane): Invalid TS: Transition state must have exactly 1 imaginary "
            "frequency (found 0).\n");
  std::ifstream file(summary);
  std::vector<std::string> statuses;
  for (const auto& row : nlohmann::json::parse(file)) statuses.push_back(row["status"]);
  EXPECT_EQ(statuses, (std::vector<std::string>{"ok", "ok", "ok", "error"}));
  fs::remove(summary);
}

TEST(BatchCliEndToEnd, UsageErrorsAndUnusableTablesExitTwo) {
  const std::string cases[] = {
      CLI + " batch " + quoted(EXAMPLE) + " --jobs 0",
      CLI + " batch",
      CLI + " batch " + quoted(fs::temp_directory_path() / "korvan-no-such-table.csv"),
  };
  for (const std::string& command : cases) EXPECT_EQ(shell(command + " 2>&1").code, 2) << command;
}

}  // namespace
