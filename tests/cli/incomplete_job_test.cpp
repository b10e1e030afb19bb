// A species whose job has no normal-termination line (a run that stopped, a
// file copied while it was written) is named on stderr by every command that
// computes with it; its numbers are those of the same job with the line.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/file_bytes.h"
#include "support/shell_command.h"
#include "support/temp_folder.h"

namespace korvan {
namespace {

namespace fs = std::filesystem;
using testing_support::read_bytes;
using testing_support::run_shell;

const fs::path DATA = fs::path(KORVAN_TEST_DATA_DIR) / "scan";

std::string without_last_termination(std::string text) {
  const std::size_t at = text.rfind(" Normal termination of Gaussian");
  return text.erase(at, text.find('\n', at) + 1 - at);
}

TEST(IncompleteJob, EveryCommandNamesItAndKeepsItsNumbers) {
  const testing_support::TempFolder folder;
  for (const char* name : {"reactant.log", "product.log"}) fs::copy_file(DATA / name, folder.path() / name);
  const std::string whole = read_bytes(DATA / "ts.log");
  folder.write("whole.log", whole);
  folder.write("ts.log", without_last_termination(whole));
  folder.write("table.csv", "title,react1,ts,prod1\none,reactant.log,ts.log,product.log\n");
  folder.write("whole.csv", "title,react1,ts,prod1\none,reactant.log,whole.log,product.log\n");

  const std::string cli = std::string("cd ") + testing_support::shell_quoted(folder.path()) + " && " + KORVAN_CLI_PATH;
  const std::string species = " --react1 reactant.log --prod1 product.log --ts ";
  const std::string note =
      "korvan-cli: Transition state: ts.log: job 1 did not terminate normally; "
      "its values may be incomplete\n";
  struct Case {
    const char* command;
    std::string incomplete, whole, note;
  };
  const Case cases[] = {
      {"run", "run" + species + "ts.log", "run" + species + "whole.log", note},
      {"scan", "scan" + species + "ts.log --temperatures 280,320",
       "scan" + species + "whole.log --temperatures 280,320", note},
      {"batch", "batch table.csv", "batch whole.csv",
       "korvan-cli: row 1 (one): Transition state: ts.log: job 1 did not terminate normally; its values may be "
       "incomplete\n"},
      {"thermo", "thermo ts.log", "thermo whole.log",
       "korvan-cli: ts.log: job 1 did not terminate normally; its values may be incomplete\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    const auto incomplete = run_shell("{ " + cli + " " + c.incomplete + " 2>.err; }");
    const auto whole_job = run_shell("{ " + cli + " " + c.whole + " 2>.err-whole; }");
    EXPECT_EQ(incomplete.code, 0);
    EXPECT_EQ(whole_job.code, 0);
    std::string out = incomplete.out;
    for (std::size_t at = 0; (at = out.find("ts.log", at)) != std::string::npos; at += 9)
      out.replace(at, 6, "whole.log");
    EXPECT_EQ(out, whole_job.out);
    const std::string err = read_bytes(folder.path() / ".err");
    EXPECT_NE(err.find(c.note), std::string::npos) << err;
    EXPECT_EQ(read_bytes(folder.path() / ".err-whole").find("did not terminate normally"), std::string::npos);
  }
}

// Several thermochemistry blocks in one job (another temperature first):
// every command takes the last one, and says so.
TEST(SeveralThermochemistryBlocks, EveryCommandTakesTheLastAndSaysSo) {
  const testing_support::TempFolder folder;
  for (const char* name : {"reactant.log", "product.log", "ts.log"}) fs::copy_file(DATA / name, folder.path() / name);
  const std::string ts = read_bytes(DATA / "ts.log");
  const std::size_t block = ts.find(" -------------------\n - Thermochemistry -");
  const std::size_t block_end = ts.find('\n', ts.find(" Sum of electronic and thermal Free Energies=")) + 1;
  ASSERT_NE(block, std::string::npos);
  std::string other_temperature = ts.substr(block, block_end - block);
  other_temperature.replace(other_temperature.find("298.150 Kelvin"), 14, "250.000 Kelvin");
  other_temperature.replace(other_temperature.find("-590.110339"), 11, "-590.100000");
  folder.write("two.log", ts.substr(0, block) + other_temperature + ts.substr(block));

  const std::string cli = std::string("cd ") + testing_support::shell_quoted(folder.path()) + " && " + KORVAN_CLI_PATH;
  const std::string species = " --react1 reactant.log --prod1 product.log --ts ";
  struct Case {
    const char* command;
    std::string two, one, note;
  };
  const Case cases[] = {
      {"run", "run" + species + "two.log", "run" + species + "ts.log",
       "korvan-cli: Transition state: two.log: job 1 holds 2 thermochemistry blocks; its values are the last one's\n"},
      {"thermo", "thermo two.log", "thermo ts.log",
       "korvan-cli: two.log: job 1 holds 2 thermochemistry blocks; its values are the last one's\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    const auto two = run_shell("{ " + cli + " " + c.two + " 2>.err; }");
    const auto one = run_shell("{ " + cli + " " + c.one + " 2>.err-one; }");
    EXPECT_EQ(two.code, 0);
    std::string out = two.out;
    for (std::size_t at = 0; (at = out.find("two.log", at)) != std::string::npos; at += 6) out.replace(at, 7, "ts.log");
    EXPECT_EQ(out, one.out);
    EXPECT_EQ(read_bytes(folder.path() / ".err"), c.note);
    EXPECT_EQ(read_bytes(folder.path() / ".err-one"), "");
  }
}

}  // namespace
}  // namespace korvan
