// Runs the built desktop program as a user would from a terminal: what it
// answers before a window exists, and what it says about its arguments.
#include <gtest/gtest.h>

#include <string>

#include "support/shell_command.h"

namespace {

using korvan::testing_support::run_shell;
using korvan::testing_support::ShellOutcome;

const std::string KORVAN = std::string("'") + KORVAN_PATH + "'";
// No display of any kind: what a headless server or a plain ssh session has.
const std::string WITHOUT_DISPLAY = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ";

TEST(DesktopProgram, VersionAndHelpNeedNoDisplayAndOpenNoWindow) {
  const ShellOutcome version = run_shell(WITHOUT_DISPLAY + KORVAN + " --version");
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out, "Korvan 2.0\n");
  const ShellOutcome help = run_shell(WITHOUT_DISPLAY + KORVAN + " --help");
  EXPECT_EQ(help.code, 0);
  EXPECT_EQ(help.out.rfind("Usage: korvan [OPTIONS] [FILE...]\n", 0), 0u) << help.out;
}

TEST(DesktopProgram, WithoutADisplaySaysHowToRunHeadlessAndExitsOne) {
  const ShellOutcome outcome = run_shell(WITHOUT_DISPLAY + KORVAN);
  EXPECT_EQ(outcome.code, 1);
  EXPECT_EQ(outcome.out,
            "korvan: no display found (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are unset); to run without one, "
            "start it as QT_QPA_PLATFORM=offscreen " +
                std::string(KORVAN_PATH) + "\n");
}

// A display that is named but gone (an X server that stopped, a closed ssh
// session's forwarding) once ended the program in Qt's abort, exit code 134.
TEST(DesktopProgram, ADisplayThatCannotBeReachedIsOneLineAndExitOne) {
  const ShellOutcome outcome = run_shell("env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:5791 " + KORVAN);
  EXPECT_EQ(outcome.code, 1);
  EXPECT_EQ(outcome.out,
            "korvan: cannot connect to the display (DISPLAY=:5791); to run without one, start it as "
            "QT_QPA_PLATFORM=offscreen " +
                std::string(KORVAN_PATH) + "\n");
}

TEST(DesktopProgram, AnUnknownOptionWithoutADisplayIsAUsageErrorToo) {
  const ShellOutcome outcome = run_shell(WITHOUT_DISPLAY + KORVAN + " --bogus");
  EXPECT_EQ(outcome.code, 2);
  EXPECT_EQ(outcome.out, "korvan: unknown option --bogus\nRun with --help for more information.\n");
  // Qt's own options are no usage error: the display is what is missing.
  EXPECT_EQ(run_shell(WITHOUT_DISPLAY + KORVAN + " -style fusion ts.log").code, 1);
}

TEST(DesktopProgram, AnUnknownOptionIsAUsageErrorBeforeAnyWindow) {
  const ShellOutcome outcome = run_shell("QT_QPA_PLATFORM=offscreen " + KORVAN + " --frobnicate");
  EXPECT_EQ(outcome.code, 2);
  EXPECT_NE(outcome.out.find("korvan: unknown option --frobnicate\n"), std::string::npos) << outcome.out;
}

}  // namespace
