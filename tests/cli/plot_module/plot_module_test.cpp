// korvan-cli draws its pictures through korvan_plot_module, which it opens
// only then and finds only from its own location; korvan-cli itself loads
// no Qt library at start-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "plot/module/plot_module_table.h"
#include "support/file_bytes.h"
#include "support/shell_command.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using korvan::plot::PLOT_MODULE_VERSION;
using korvan::testing_support::read_bytes;
using korvan::testing_support::run_shell;
using korvan::testing_support::shell_quoted;

const fs::path CLI = KORVAN_CLI_PATH;
const fs::path MODULE = KORVAN_PLOT_MODULE_PATH;
const fs::path DATA = KORVAN_TEST_DATA_DIR;

// The run of a small pathway, whose diagram is `picture`.
std::string profile_run(const fs::path& cli, const fs::path& picture) {
  return shell_quoted(cli) + " run --react1 " + shell_quoted(DATA / "window/reactant.log") + " --ts " +
         shell_quoted(DATA / "window/ts.log") + " --prod1 " + shell_quoted(DATA / "window/product.log") +
         " --profile " + shell_quoted(picture);
}

bool is_svg(const std::string& bytes) { return bytes.find("<svg") != std::string::npos; }
bool is_png(const std::string& bytes) { return bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0; }

// The libraries of an ELF file's dynamic section (its NEEDED entries).
std::vector<std::string> needed_libraries(const fs::path& file) {
  const auto outcome = run_shell("readelf -d " + shell_quoted(file));
  std::vector<std::string> names;
  std::istringstream lines(outcome.out);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("(NEEDED)") == std::string::npos) continue;
    const auto open = line.find('['), close = line.find(']');
    if (open != std::string::npos && close > open) names.push_back(line.substr(open + 1, close - open - 1));
  }
  return names;
}

bool names_qt(const std::vector<std::string>& libraries) {
  for (const std::string& name : libraries)
    if (name.rfind("libQt", 0) == 0) return true;
  return false;
}

class PlotModule : public testing::Test {
 protected:
  // A copy of korvan-cli in `folder`/bin, as an installed one lies.
  fs::path installed_cli() {
    fs::create_directories(folder_.path() / "bin");
    const fs::path copy = folder_.path() / "bin" / "korvan-cli";
    fs::copy_file(CLI, copy);
    return copy;
  }
  fs::path installed_module_folder() const { return fs::canonical(folder_.path()) / KORVAN_PLOT_MODULE_INSTALL_DIR; }
  korvan::testing_support::TempFolder folder_{"korvan-plot-module"};
};

TEST_F(PlotModule, KorvanCliNeedsNoQtLibraryButTheModuleDoes) {
  if (run_shell("readelf --version").code != 0) GTEST_SKIP() << "readelf is not installed (binutils)";
  const std::vector<std::string> cli = needed_libraries(CLI);
  ASSERT_FALSE(cli.empty()) << "readelf found no NEEDED entry in " << CLI;
  EXPECT_FALSE(names_qt(cli)) << "korvan-cli loads Qt at every start";
  EXPECT_TRUE(names_qt(needed_libraries(MODULE))) << "the check would not see a Qt library";
}

TEST_F(PlotModule, DiagramsAndArrheniusPlotsAreDrawnThroughTheModule) {
  const fs::path svg = folder_.path() / "profile.svg";
  const auto run = run_shell(profile_run(CLI, svg));
  EXPECT_EQ(run.code, 0) << run.out;
  EXPECT_TRUE(is_svg(read_bytes(svg)));

  const fs::path png = folder_.path() / "arrhenius.png";
  const fs::path scan = DATA / "scan";
  const auto scanned =
      run_shell(shell_quoted(CLI) + " scan --react1 " + shell_quoted(scan / "reactant.log") + " --ts " +
                shell_quoted(scan / "ts.log") + " --prod1 " + shell_quoted(scan / "product.log") +
                " --temperatures 280:340:20 --plot " + shell_quoted(png));
  EXPECT_EQ(scanned.code, 0) << scanned.out;
  EXPECT_TRUE(is_png(read_bytes(png)));
}

TEST_F(PlotModule, AnInstalledKorvanCliFindsTheModuleInItsLibraryFolder) {
  const fs::path cli = installed_cli();
  fs::create_directories(installed_module_folder());
  fs::copy_file(MODULE, installed_module_folder() / MODULE.filename());
  const fs::path svg = folder_.path() / "profile.svg";
  const auto run = run_shell(profile_run(cli, svg));
  EXPECT_EQ(run.code, 0) << run.out;
  EXPECT_TRUE(is_svg(read_bytes(svg)));
}

// /proc/self/exe names the program, not the link it was started through.
TEST_F(PlotModule, AKorvanCliStartedThroughASymbolicLinkFindsTheModule) {
  const fs::path link = folder_.path() / "korvan-cli";
  fs::create_symlink(CLI, link);
  const fs::path png = folder_.path() / "profile.png";
  const auto run = run_shell(profile_run(link, png));
  EXPECT_EQ(run.code, 0) << run.out;
  EXPECT_TRUE(is_png(read_bytes(png)));
}

// A module in the working folder, or on a path that the environment names,
// must not choose the code that runs.
TEST_F(PlotModule, WithoutTheModuleThePictureFailsAsASaveErrorAfterTheReport) {
  const fs::path cli = installed_cli();
  fs::copy_file(MODULE, folder_.path() / MODULE.filename());
  const fs::path svg = folder_.path() / "profile.svg";
  const auto run = run_shell("cd " + shell_quoted(folder_.path()) +
                             " && LD_LIBRARY_PATH=" + shell_quoted(folder_.path()) + " " + profile_run(cli, svg));
  EXPECT_EQ(run.code, 1) << run.out;
  EXPECT_NE(run.out.find("Rate Constant"), std::string::npos) << "the run's report comes first: " << run.out;
  const std::string expected = "korvan-cli: Save error: Cannot load the plotting module (" +
                               (installed_module_folder() / MODULE.filename()).string() +
                               ": cannot open shared object file: No such file or directory): '" + svg.string() + "'\n";
  EXPECT_NE(run.out.find(expected), std::string::npos) << run.out;
  EXPECT_FALSE(fs::exists(svg));
}

TEST_F(PlotModule, AModuleOfAnotherBuildIsRefusedAndNothingOfItIsCalled) {
  const fs::path cli = installed_cli();
  const fs::path module = fs::canonical(folder_.path()) / "bin" / MODULE.filename();
  fs::copy_file(KORVAN_WRONG_VERSION_MODULE_PATH, module);
  const fs::path png = folder_.path() / "profile.png";
  const auto run = run_shell(profile_run(cli, png));
  EXPECT_EQ(run.code, 1) << run.out;
  EXPECT_NE(run.out.find("korvan-cli: Save error: Cannot load the plotting module (" + module.string() +
                         " is of another build of Korvan (table version " + std::to_string(PLOT_MODULE_VERSION + 1) +
                         ", expected " + std::to_string(PLOT_MODULE_VERSION) + ")): '" + png.string() + "'\n"),
            std::string::npos)
      << run.out;
  EXPECT_FALSE(fs::exists(png));
}

// A damaged file where the module lies: dlopen's own reason, and no picture.
TEST_F(PlotModule, ACorruptModuleIsRefusedWithTheLoadersReason) {
  const fs::path cli = installed_cli();
  const fs::path module = fs::canonical(folder_.path()) / "bin" / MODULE.filename();
  {
    std::ofstream damaged(module, std::ios::binary);
    damaged << "\x7f"
               "ELF cut short by a failed copy\n";
  }
  const fs::path svg = folder_.path() / "profile.svg";
  const auto run = run_shell(profile_run(cli, svg));
  EXPECT_EQ(run.code, 1) << run.out;
  EXPECT_NE(run.out.find("Rate Constant"), std::string::npos) << "the run's report comes first: " << run.out;
  const std::string opening = "korvan-cli: Save error: Cannot load the plotting module (" + module.string() + ": ";
  const auto at = run.out.find(opening);
  ASSERT_NE(at, std::string::npos) << run.out;
  const std::string ending = "): '" + svg.string() + "'\n";
  EXPECT_NE(run.out.find(ending, at + opening.size() + 1), std::string::npos) << run.out;
  EXPECT_FALSE(fs::exists(svg));
}

}  // namespace
