// korvan-cli draws its pictures through korvan_plot_module, which it opens
// only then and finds only from its own location; korvan-cli itself loads
// no Qt library at start-up.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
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

// An interrupted install leaves the module cut short, which dlopen maps and
// the first call then dies of (SIGBUS); a named pipe in its place would block
// dlopen. Both are refused from the file itself, before it is opened.
TEST_F(PlotModule, AModuleCutShortOrAPipeIsRefusedBeforeItIsOpened) {
  const fs::path cli = installed_cli();
  const fs::path module = fs::canonical(folder_.path()) / "bin" / MODULE.filename();
  const std::string whole = read_bytes(MODULE);
  struct Case {
    const char* what;
    std::function<void()> make;
    std::string reason;
  };
  const Case cases[] = {
      {"cut short", [&] { std::ofstream(module, std::ios::binary) << whole.substr(0, whole.size() / 2); },
       module.string() + ": cut short (" + std::to_string(whole.size() / 2) + " bytes, its headers need " +
           std::to_string(whole.size()) + ")"},
      {"a named pipe", [&] { ASSERT_EQ(mkfifo(module.c_str(), 0600), 0); }, module.string() + ": not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(module);
    c.make();
    const fs::path svg = folder_.path() / "profile.svg";
    const auto run = run_shell("timeout 60 " + profile_run(cli, svg));
    EXPECT_EQ(run.code, 1) << run.out;
    EXPECT_NE(run.out.find("korvan-cli: Save error: Cannot load the plotting module (" + c.reason + "): '" +
                           svg.string() + "'\n"),
              std::string::npos)
        << run.out;
    EXPECT_FALSE(fs::exists(svg));
  }
}

// batch draws its diagrams after writing its text outputs, and a module that
// cannot load is reported once for all of them.
TEST_F(PlotModule, BatchWritesItsTextOutputsAndReportsABrokenModuleOnce) {
  const fs::path cli = installed_cli();
  const fs::path module = fs::canonical(folder_.path()) / "bin" / MODULE.filename();
  const std::string whole = read_bytes(MODULE);
  std::ofstream(module, std::ios::binary) << whole.substr(0, whole.size() / 2);
  const fs::path window = DATA / "window";
  std::string table = "title,react1,ts,prod1\n";
  for (const char* title : {"one", "two", "three"})
    table += std::string(title) + "," + (window / "reactant.log").string() + "," + (window / "ts.log").string() + "," +
             (window / "product.log").string() + "\n";
  std::ofstream(folder_.path() / "table.csv") << table;
  const auto run = run_shell("cd " + shell_quoted(folder_.path()) + " && " + shell_quoted(cli) +
                             " batch table.csv --save results.txt --csv summary.csv --profiles diagrams");
  EXPECT_EQ(run.code, 1) << run.out;
  std::size_t reports = 0;
  for (std::size_t at = 0; (at = run.out.find("Cannot load the plotting module", at)) != std::string::npos; ++at)
    ++reports;
  EXPECT_EQ(reports, 1u) << run.out;
  EXPECT_NE(read_bytes(folder_.path() / "results.txt").find("three"), std::string::npos);
  EXPECT_NE(read_bytes(folder_.path() / "summary.csv").find("three"), std::string::npos);
}

// Qt's messages are kept quiet while korvan-cli draws, but one that ends the
// program (here a warning made fatal) is said, not a silent abort.
TEST_F(PlotModule, AQtMessageThatEndsTheProgramIsSaid) {
  const fs::path svg = folder_.path() / "profile.svg";
  const auto run = run_shell("env -u XDG_RUNTIME_DIR QT_FATAL_WARNINGS=1 " + profile_run(CLI, svg));
  EXPECT_NE(run.code, 0);
  EXPECT_NE(run.out.find("korvan-cli: Qt ended the program: "), std::string::npos) << run.out;
}

// A --save that fails leaves --profile to be written all the same.
TEST_F(PlotModule, AFailedSaveStillWritesTheDiagram) {
  const fs::path svg = folder_.path() / "profile.svg";
  const auto run = run_shell(profile_run(CLI, svg) + " --save " + shell_quoted(folder_.path() / "no/such/folder.txt"));
  EXPECT_EQ(run.code, 1) << run.out;
  EXPECT_NE(run.out.find("korvan-cli: Save error: "), std::string::npos) << run.out;
  EXPECT_TRUE(is_svg(read_bytes(svg)));
}

}  // namespace
