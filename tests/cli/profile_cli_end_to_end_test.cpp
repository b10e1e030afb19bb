// korvan-cli run --profile and batch --profiles, as a user runs them.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/corpus.h"
#include "support/file_bytes.h"
#include "support/shell_command.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using korvan::testing_support::read_bytes;
using korvan::testing_support::run_shell;
using korvan::testing_support::shell_quoted;

const std::string CLI = std::string("'") + KORVAN_CLI_PATH + "'";
const fs::path CORPUS = fs::path(KORVAN_CORPUS_DIR) / "gaussian" / "goodvibes-examples";
const fs::path CHANNELS = fs::path(KORVAN_EXAMPLES_DIR) / "batch" / "channels.csv";

std::string hcn_run() {
  return CLI + " run --react1 " + shell_quoted(CORPUS / "HCN_singlet.out") + " --ts " +
         shell_quoted(CORPUS / "HCN_triplet.out") + " --prod1 " + shell_quoted(CORPUS / "HCN_singlet.out");
}

bool is_png(const std::string& bytes) { return bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0; }

class ProfileCli : public testing::Test {
 protected:
  void SetUp() override { KORVAN_SKIP_WITHOUT_CORPUS(CORPUS); }
  korvan::testing_support::TempFolder folder_{"korvan-profile-cli"};
};

TEST_F(ProfileCli, RunWritesTheDiagramAsPngOrSvgBySuffix) {
  const fs::path png = folder_.path() / "hcn.png";
  const fs::path svg = folder_.path() / "hcn.SVG";
  EXPECT_EQ(run_shell(hcn_run() + " --title 'HCN to HNC' --profile " + shell_quoted(png)).code, 0);
  EXPECT_TRUE(is_png(read_bytes(png)));
  EXPECT_EQ(run_shell(hcn_run() + " --profile-enthalpy --profile " + shell_quoted(svg)).code, 0);
  const std::string text = read_bytes(svg);
  EXPECT_NE(text.find("<svg"), std::string::npos);
  EXPECT_NE(text.find("126.5"), std::string::npos) << "the activation enthalpy, 126.50 kcal/mol in the panels";
}

TEST_F(ProfileCli, AnUnknownSuffixIsAUsageErrorAndWritesNothing) {
  const fs::path jpeg = folder_.path() / "hcn.jpg";
  const auto outcome = run_shell(hcn_run() + " --profile " + shell_quoted(jpeg));
  EXPECT_EQ(outcome.code, 2);
  EXPECT_NE(outcome.out.find("--profile: the file name must end in .png or .svg"), std::string::npos) << outcome.out;
  EXPECT_FALSE(fs::exists(jpeg));
  EXPECT_EQ(run_shell(CLI + " batch " + shell_quoted(CHANNELS) + " --profiles " + shell_quoted(folder_.path()) +
                      " --profile-format gif")
                .code,
            2);
}

// The reason names the user's path; an escape sequence in it must not reach
// the terminal, as in every other Save error.
TEST_F(ProfileCli, AProfileThatCannotBeSavedIsReportedWithItsControlCharactersReplaced) {
  const fs::path png = folder_.path() / "no\x1b[31mfolder" / "hcn.png";
  const auto outcome = run_shell(hcn_run() + " --profile " + shell_quoted(png));
  EXPECT_EQ(outcome.code, 1);
  EXPECT_NE(outcome.out.find("korvan-cli: Save error: "), std::string::npos) << outcome.out;
  EXPECT_NE(outcome.out.find("no\xEF\xBF\xBD[31mfolder"), std::string::npos) << outcome.out;
  EXPECT_EQ(outcome.out.find('\x1b'), std::string::npos);
}

TEST_F(ProfileCli, BatchWritesADiagramPerRowAndOnePerReaction) {
  KORVAN_SKIP_WITHOUT_CORPUS(CHANNELS.parent_path() / "../../../shared/corpus") << ", beside this checkout";
  const fs::path folder = folder_.path() / "diagrams";  // made by the batch
  const auto outcome = run_shell(CLI + " batch " + shell_quoted(CHANNELS) + " --csv " +
                                 shell_quoted(folder_.path() / "summary.csv") + " --profiles " + shell_quoted(folder));
  EXPECT_EQ(outcome.code, 0) << outcome.out;
  for (const char* name : {"1_catalyst_form_S_TS1_R.png", "2_catalyst_form_S_TS2_S.png", "3_catalyst_form_R_TS1_R.png",
                           "reaction_Aminoxylation.png"})
    EXPECT_TRUE(is_png(read_bytes(folder / name))) << name;
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++files;
  EXPECT_EQ(files, 4u);  // and no temporary file left behind
}

}  // namespace
