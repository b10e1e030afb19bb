#pragma once
// One QApplication for the whole test executable: fonts, images and widgets
// need it. Include from exactly one source file per test executable.

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace korvan::gui::testing_support {

class QtApplicationEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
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
