// korvan-cli run --profile and batch --profiles, as a user runs them.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "support/corpus.h"
#include "support/file_bytes.h"
#include "support/png_facts.h"
#include "support/shell_command.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using korvan::testing_support::png_facts;
using korvan::testing_support::PngFacts;
using korvan::testing_support::read_bytes;
using korvan::testing_support::run_shell;
using korvan::testing_support::shell_quoted;

const std::string CLI = std::string("'") + KORVAN_CLI_PATH + "'";
const fs::path CORPUS = fs::path(KORVAN_CORPUS_DIR) / "gaussian" / "goodvibes-examples";
const fs::path CHANNELS = fs::path(KORVAN_TEST_DATA_DIR) / "batch" / "corpus_channels.csv";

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
  KORVAN_SKIP_WITHOUT_CORPUS(CHANNELS.parent_path() / "../../../../shared/corpus") << ", beside this checkout";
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

// The size rule: WxH in inches at the dpi (96 by default), WxHpx in pixels.
// 300 dpi are 11811 pixels a metre (300 / 0.0254), 96 dpi 3780.
TEST_F(ProfileCli, SizeAndResolutionSetThePixelsAndTheDefaultsKeepThePicture) {
  const fs::path plain = folder_.path() / "plain.png";
  ASSERT_EQ(run_shell(hcn_run() + " --profile " + shell_quoted(plain)).code, 0);
  EXPECT_EQ(png_facts(read_bytes(plain)).width, 800u);
  EXPECT_EQ(png_facts(read_bytes(plain)).per_metre, 3780u);
  const fs::path at_96 = folder_.path() / "at_96.png";
  ASSERT_EQ(run_shell(hcn_run() + " --dpi 96 --profile " + shell_quoted(at_96)).code, 0);
  EXPECT_EQ(read_bytes(at_96), read_bytes(plain)) << "96 dpi is the default picture, byte for byte";
  struct Case {
    const char* options;
    PngFacts expected;
  };
  const Case cases[] = {
      {"--profile-size 6x4 --dpi 300", {1800, 1200, 11811}},
      {"--profile-size 6x4", {576, 384, 3780}},
      {"--profile-size 1200x800px", {1200, 800, 3780}},
      {"--profile-size 1200x800px --dpi 300", {1200, 800, 11811}},
      {"--dpi 192", {1600, 1000, 7559}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    const fs::path png = folder_.path() / "sized.png";
    ASSERT_EQ(run_shell(hcn_run() + " " + c.options + " --profile " + shell_quoted(png)).code, 0);
    const PngFacts facts = png_facts(read_bytes(png));
    EXPECT_EQ(facts.width, c.expected.width);
    EXPECT_EQ(facts.height, c.expected.height);
    EXPECT_EQ(facts.per_metre, c.expected.per_metre);
  }
  // An SVG takes the size in inches: 6 x 4 in are 152.4 x 101.6 mm.
  const fs::path svg = folder_.path() / "sized.svg";
  ASSERT_EQ(run_shell(hcn_run() + " --profile-size 6x4 --profile " + shell_quoted(svg)).code, 0);
  EXPECT_NE(read_bytes(svg).find("width=\"152.4mm\" height=\"101.6mm\""), std::string::npos);
}

TEST_F(ProfileCli, AnUnreadableSizeOrResolutionIsAUsageErrorAndWritesNothing) {
  struct Case {
    const char* options;
    const char* message;
  };
  const Case cases[] = {
      {"--profile-size 6x4cm",
       "korvan-cli: --profile-size: \"6x4cm\" is not a size: give WxH in inches (6x4) or in pixels (1200x800px)"},
      {"--dpi 0", "korvan-cli: --dpi: \"0\" is not a resolution: give whole dots per inch from 10 to 1200"},
      {"--profile-size 40x30 --dpi 300",
       "korvan-cli: --profile-size: the picture would be 12000 x 9000 pixels; at most 10000 a side"},
  };
  const fs::path png = folder_.path() / "refused.png";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    const auto outcome = run_shell(hcn_run() + " " + c.options + " --profile " + shell_quoted(png));
    EXPECT_EQ(outcome.code, 2);
    EXPECT_NE(outcome.out.find(c.message), std::string::npos) << outcome.out;
    EXPECT_FALSE(fs::exists(png));
  }
  EXPECT_EQ(run_shell(CLI + " batch " + shell_quoted(CHANNELS) + " --profiles " + shell_quoted(folder_.path()) +
                      " --dpi 2000")
                .code,
            2);
}

TEST_F(ProfileCli, BatchAndScanPicturesTakeTheSizeAndResolution) {
  KORVAN_SKIP_WITHOUT_CORPUS(CHANNELS.parent_path() / "../../../../shared/corpus") << ", beside this checkout";
  const fs::path folder = folder_.path() / "diagrams";
  ASSERT_EQ(run_shell(CLI + " batch " + shell_quoted(CHANNELS) + " --profiles " + shell_quoted(folder) +
                      " --profile-size 1000x600px --dpi 150")
                .code,
            0);
  const PngFacts reaction = png_facts(read_bytes(folder / "reaction_Aminoxylation.png"));
  EXPECT_EQ(reaction.width, 1000u);
  EXPECT_EQ(reaction.height, 600u);
  EXPECT_EQ(reaction.per_metre, 5906u);  // 150 / 0.0254
}

// scan --plot takes the size as run and batch do, --profile-size, and also
// by the name --plot-size; 4 x 3 in at 200 dpi are 800 x 600 pixels, 7874 a
// metre (200 / 0.0254).
TEST_F(ProfileCli, TheScanPlotTakesTheSizeAsProfileSizeOrPlotSize) {
  const std::string scan = CLI + " scan --react1 " + shell_quoted(CORPUS / "HCN_singlet.out") + " --ts " +
                           shell_quoted(CORPUS / "HCN_triplet.out") + " --prod1 " +
                           shell_quoted(CORPUS / "HCN_singlet.out") + " --temperatures 250:400:50 --plot ";
  const fs::path by_profile_size = folder_.path() / "profile-size.png", by_plot_size = folder_.path() / "plot-size.png";
  ASSERT_EQ(run_shell(scan + shell_quoted(by_profile_size) + " --profile-size 4x3 --dpi 200").code, 0);
  const PngFacts facts = png_facts(read_bytes(by_profile_size));
  EXPECT_EQ(facts.width, 800u);
  EXPECT_EQ(facts.height, 600u);
  EXPECT_EQ(facts.per_metre, 7874u);
  ASSERT_EQ(run_shell(scan + shell_quoted(by_plot_size) + " --plot-size 4x3 --dpi 200").code, 0);
  EXPECT_EQ(read_bytes(by_plot_size), read_bytes(by_profile_size));

  struct Case {
    const char* options;
    const char* message;
  };
  const Case refused[] = {
      {"--profile-size 4",
       "korvan-cli: --profile-size: \"4\" is not a size: give WxH in inches (6x4) or in pixels (1200x800px)"},
      {"--plot-size 4",
       "korvan-cli: --plot-size: \"4\" is not a size: give WxH in inches (6x4) or in pixels (1200x800px)"},
      {"--profile-size 4x3 --plot-size 4x3", "korvan-cli: --profile-size excludes --plot-size"},
  };
  const fs::path png = folder_.path() / "refused.png";
  for (const Case& c : refused) {
    SCOPED_TRACE(c.options);
    const auto outcome = run_shell(scan + shell_quoted(png) + " " + c.options);
    EXPECT_EQ(outcome.code, 2);
    EXPECT_NE(outcome.out.find(c.message), std::string::npos) << outcome.out;
    EXPECT_FALSE(fs::exists(png));
  }
}

// The diagram calls the species what the user named them; a name for a
// species without a file (no second product) draws nothing.
TEST_F(ProfileCli, GivenNamesReplaceTheFilesBaseNamesInRunAndBatch) {
  const fs::path svg = folder_.path() / "named.svg";
  ASSERT_EQ(run_shell(hcn_run() + " --react1-name HCN --ts-name 'TS (triplet)' --prod1-name HNC --prod2-name Nothing" +
                      " --profile " + shell_quoted(svg))
                .code,
            0);
  const std::string named = read_bytes(svg);
  for (const char* name : {"HCN", "TS (triplet)", "HNC"}) EXPECT_NE(named.find(name), std::string::npos) << name;
  for (const char* absent : {"HCN_triplet", "HCN_singlet", "Nothing"})
    EXPECT_EQ(named.find(absent), std::string::npos) << absent;

  const fs::path table = folder_.path() / "named.csv";
  {
    std::ofstream out(table);
    out << "title,react1,ts,prod1,ts_name,prod1_name\n"
        << "named," << (CORPUS / "HCN_singlet.out").string() << "," << (CORPUS / "HCN_triplet.out").string() << ","
        << (CORPUS / "HCN_singlet.out").string() << ",Triplet TS,\n";
  }
  const fs::path folder = folder_.path() / "named";
  ASSERT_EQ(
      run_shell(CLI + " batch " + shell_quoted(table) + " --profile-format svg --profiles " + shell_quoted(folder))
          .code,
      0);
  const std::string row = read_bytes(folder / "1_named.svg");
  EXPECT_NE(row.find("Triplet TS"), std::string::npos);
  EXPECT_EQ(row.find("HCN_triplet"), std::string::npos);
  EXPECT_NE(row.find("HCN_singlet"), std::string::npos) << "an empty name cell keeps the file's name";
}

TEST_F(ProfileCli, AnElectronTransferRowIsDrawnWithItsMarcusBarrierAndJoinsItsReactionsDiagram) {
  const fs::path transfer = fs::path(KORVAN_TEST_DATA_DIR) / "transfer";
  const fs::path table = folder_.path() / "set.csv";
  {
    std::ofstream out(table);
    out << "channel,fraction,kind,title,react1,react2,ts,prod1,prod2,lambda\n"
        << "scavenging,0.5,tst,HAT," << (CORPUS / "HCN_singlet.out").string() << ",,"
        << (CORPUS / "HCN_triplet.out").string() << "," << (CORPUS / "HCN_singlet.out").string() << ",,\n"
        << "scavenging,0.5,electron-transfer,SET," << (transfer / "react1.log").string() << ","
        << (transfer / "react2.log").string() << ",," << (transfer / "prod1.log").string() << ","
        << (transfer / "prod2.log").string() << ",100\n";
  }
  // ΔG° = −19.857538 kcal/mol from the fixture's printed free energies and
  // ΔG‡ = (λ/4)(1 + ΔG°/λ)² = 16.057035 for λ = 100, by hand (python3).
  const fs::path folder = folder_.path() / "free";
  const auto drawn =
      run_shell(CLI + " batch " + shell_quoted(table) + " --profile-format svg --profiles " + shell_quoted(folder));
  EXPECT_EQ(drawn.code, 0) << drawn.out;
  const std::string row = read_bytes(folder / "2_SET.svg");
  for (const char* text : {"Electron transfer", "16.1",
                           "\xE2\x88\x92"
                           "19.9",
                           "react1", "+ react2", "prod1", "+ prod2"})
    EXPECT_NE(row.find(text), std::string::npos) << text;
  EXPECT_EQ(row.find(">TS<"), std::string::npos);
  const std::string reaction = read_bytes(folder / "reaction_scavenging.svg");
  for (const char* text : {"Electron transfer", "16.1", "HCN_triplet"})
    EXPECT_NE(reaction.find(text), std::string::npos) << text;

  // Marcus theory gives no enthalpies: the row is not drawn, and says so once.
  const fs::path enthalpy = folder_.path() / "enthalpy";
  const auto left_out = run_shell(CLI + " batch " + shell_quoted(table) +
                                  " --profile-enthalpy --profile-format svg --profiles " + shell_quoted(enthalpy));
  EXPECT_EQ(left_out.code, 0) << left_out.out;
  const std::string line =
      "korvan-cli: row 2 (SET): --profile-enthalpy: no diagram of this electron-transfer row, and none of it in its "
      "reaction's: Marcus theory gives the step's free energies (\xCE\x94G\xC2\xB0, \xCE\x94G\xE2\x80\xA1), not its "
      "enthalpies\n";
  EXPECT_NE(left_out.out.find(line), std::string::npos) << left_out.out;
  EXPECT_EQ(left_out.out.find(line), left_out.out.rfind(line));
  EXPECT_FALSE(fs::exists(enthalpy / "2_SET.svg"));
  EXPECT_TRUE(fs::exists(enthalpy / "1_HAT.svg"));
  EXPECT_EQ(read_bytes(enthalpy / "reaction_scavenging.svg").find("Electron transfer"), std::string::npos);
}

}  // namespace
