#include "core/report/desktop_command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvan {
namespace {

TEST(DesktopCommandLine, FindsVersionHelpAndQtsPlatformOption) {
  struct Case {
    std::vector<std::string> arguments;
    bool version, help, platform_given;
  };
  const Case cases[] = {
      {{}, false, false, false},
      {{"--version"}, true, false, false},
      {{"ts.log", "-h"}, false, true, false},
      {{"--help", "--version"}, true, true, false},
      {{"-platform", "offscreen"}, false, false, true},
      {{"--platform=offscreen"}, false, false, true},
      {{"--", "--version"}, false, false, false},  // after "--" a file named so
      {{"-version", "--helpful"}, false, false, false},
  };
  for (const Case& c : cases) {
    const DesktopArguments scanned = scan_desktop_arguments(c.arguments);
    const std::string shown = c.arguments.empty() ? "(none)" : c.arguments.front();
    EXPECT_EQ(scanned.version, c.version) << shown;
    EXPECT_EQ(scanned.help, c.help) << shown;
    EXPECT_EQ(scanned.platform_given, c.platform_given) << shown;
  }
}

TEST(DesktopCommandLine, ADisplayIsAnySetVariableOrAPlatformOption) {
  EXPECT_FALSE(display_available(nullptr, nullptr, nullptr, false));
  EXPECT_FALSE(display_available("", "", "", false));  // set but empty is no display
  EXPECT_TRUE(display_available(":0", nullptr, nullptr, false));
  EXPECT_TRUE(display_available(nullptr, "wayland-0", nullptr, false));
  EXPECT_TRUE(display_available(nullptr, nullptr, "offscreen", false));
  EXPECT_TRUE(display_available(nullptr, nullptr, nullptr, true));
  EXPECT_EQ(no_display_message(),
            "korvan: no display found (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are unset); to run without one, "
            "start it as QT_QPA_PLATFORM=offscreen korvan\n");
}

TEST(DesktopCommandLine, TheHintNamesTheProgramAsItWasStarted) {
  EXPECT_EQ(program_to_start("korvan"), "korvan");
  EXPECT_EQ(program_to_start("build/src/app/korvan"), "build/src/app/korvan");
  EXPECT_EQ(program_to_start(nullptr), "korvan");
  EXPECT_EQ(no_display_message("./korvan").substr(no_display_message("./korvan").rfind(' ')), " ./korvan\n");
  EXPECT_EQ(unreachable_display_message(":3", nullptr),
            "korvan: cannot connect to the display (DISPLAY=:3); to run without one, start it as "
            "QT_QPA_PLATFORM=offscreen korvan\n");
  EXPECT_EQ(unreachable_display_message(":3", "wayland-1", "k"),
            "korvan: cannot connect to the display (WAYLAND_DISPLAY=wayland-1, DISPLAY=:3); to run without one, "
            "start it as QT_QPA_PLATFORM=offscreen k\n");
}

TEST(DesktopCommandLine, WithoutQtAnOptionThatIsNeitherKorvansNorQtsIsUnknown) {
  struct Case {
    std::vector<std::string> arguments;
    bool unknown;
  };
  const Case cases[] = {
      {{"--bogus"}, true},
      {{"-style", "fusion", "ts.log"}, false},
      {{"-style=fusion", "-reverse"}, false},
      {{"-platform", "xcb", "--x"}, true},
      {{"--", "--bogus"}, false},
      {{"--version", "-h"}, false},
      {{"-stylex"}, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(unknown_option_without_qt(c.arguments).has_value(), c.unknown) << c.arguments.front();
}

TEST(DesktopCommandLine, WhatQtLeftIsAnUnknownOptionOrFilesThatAreNotLoaded) {
  EXPECT_EQ(unknown_option_message({"ts.log", "--frobnicate"}),
            "korvan: unknown option --frobnicate\nRun with --help for more information.\n");
  EXPECT_EQ(unknown_option_message({"ts.log", "-"}), std::nullopt);  // "-" is a file name
  EXPECT_EQ(unknown_option_message({"--", "-odd.log"}), std::nullopt);
  EXPECT_EQ(files_not_loaded_note({}), std::nullopt);
  EXPECT_EQ(files_not_loaded_note({"--"}), std::nullopt);
  EXPECT_EQ(files_not_loaded_note({"ts.log"}),
            "korvan: the file named on the command line is not loaded; load each with its species slot's Browse\n");
  EXPECT_EQ(files_not_loaded_note({"r1.log", "--", "-ts.log"}),
            "korvan: files named on the command line are not loaded; load each with its species slot's Browse\n");
}

TEST(DesktopCommandLine, UsageNamesTheOptionsAndTheVersion) {
  const std::string usage = desktop_usage();
  EXPECT_EQ(usage.rfind("Usage: korvan [OPTIONS] [FILE...]\n", 0), 0u);
  for (const char* part : {"--help", "--version", "-platform NAME", "Korvan 2.0", "QT_QPA_PLATFORM=offscreen"})
    EXPECT_NE(usage.find(part), std::string::npos) << part;
}

}  // namespace
}  // namespace korvan
