// Runs the built korvan-cli on real outputs, as a user would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/corpus.h"
#include "support/shell_command.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

const fs::path CORPUS = fs::path(KORVAN_CORPUS_DIR) / "gaussian" / "goodvibes-examples";

using korvan::testing_support::run_shell;
using korvan::testing_support::shell_quoted;
using korvan::testing_support::ShellOutcome;

TEST(RunCliEndToEndTest, RunsAPathwayAndSavesItsResults) {
  KORVAN_SKIP_WITHOUT_CORPUS(CORPUS);
  const korvan::testing_support::TempFolder temp;
  const fs::path saved = temp.path() / "results.txt";
  const fs::path folder = CORPUS / "gconf_ee_boltz";
  const ShellOutcome outcome =
      run_shell(std::string(KORVAN_CLI_PATH) + " run --react1 " + shell_quoted(folder / "aminox_cat_conf280_R.log") +
                " --react2 " + shell_quoted(folder / "aminox_subs_conf713.log") + " --ts " +
                shell_quoted(folder / "Aminoxylation_TS1_R.log") + " --prod1 " +
                shell_quoted(folder / "aminox_cat_conf65_S.log") + " --prod2 " +
                shell_quoted(folder / "aminox_subs_conf713.log") + " --title 'Two reactants' --cage --save " +
                shell_quoted(saved));
  EXPECT_EQ(outcome.code, 0) << outcome.out;
  EXPECT_EQ(outcome.out.rfind("Pathway:  Two reactants\n", 0), 0u) << outcome.out;
  EXPECT_NE(outcome.out.find("Rate Constant \n\twith cage effects :    "), std::string::npos) << outcome.out;
  std::ifstream file(saved);
  std::string first_line;
  std::getline(file, first_line);
  EXPECT_EQ(first_line, "Pathway: Two reactants");
}

TEST(RunCliEndToEndTest, ExitCodesTellFailuresFromUsageErrors) {
  KORVAN_SKIP_WITHOUT_CORPUS(CORPUS);
  const std::string cli = KORVAN_CLI_PATH;
  const std::string ts = shell_quoted(CORPUS / "gconf_ee_boltz/Aminoxylation_TS1_R.log");

  const ShellOutcome no_reactant = run_shell(cli + " run --ts " + ts);
  EXPECT_EQ(no_reactant.code, 1);
  EXPECT_EQ(no_reactant.out, "korvan-cli: Missing data: Please load at least one reactant (React-1 or React-2).\n");

  const ShellOutcome no_ts = run_shell(cli + " run --react1 " + ts);
  EXPECT_EQ(no_ts.code, 2) << no_ts.out;

  const ShellOutcome job_without_file = run_shell(cli + " run --ts " + ts + " --prod1-job 1");
  EXPECT_EQ(job_without_file.code, 2) << job_without_file.out;

  const ShellOutcome bad_job = run_shell(cli + " run --ts " + ts + " --ts-job two");
  EXPECT_EQ(bad_job.code, 2) << bad_job.out;
}

TEST(RunCliEndToEndTest, VersionIsTheProjectsAndExitsZero) {
  const ShellOutcome outcome = run_shell(std::string(KORVAN_CLI_PATH) + " --version");
  EXPECT_EQ(outcome.code, 0);
  EXPECT_EQ(outcome.out, "Korvan 2.0\n");
}

}  // namespace
