#pragma once
// One QApplication for the whole test executable: fonts, images and widgets
// need it. Include from exactly one source file per test executable.
//
// Offscreen, Qt's one screen is 800 x 800 pixels, smaller than the main
// window; the tests run on a desktop screen of 1920 x 1080 instead
// (tests/data/screens/desktop.json), unless the platform names a screen of
// its own.

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace korvan::gui::testing_support {

class QtApplicationEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
      qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KORVAN_TEST_DATA_DIR "/screens/desktop.json");
    static int argc = 1;
    static char name[] = "korvan-gui-test";
    static char* argv[] = {name, nullptr};
    application_ = std::make_unique<QApplication>(argc, argv);
  }
  void TearDown() override { application_.reset(); }

 private:
  std::unique_ptr<QApplication> application_;
};

inline ::testing::Environment* const qt_application_environment =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}  // namespace korvan::gui::testing_support
