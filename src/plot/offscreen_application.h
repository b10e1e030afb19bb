#pragma once
// A Qt application on the offscreen platform for a program without a window
// (korvan-cli --plot): charts need one to exist, but nothing is shown.

#include <array>
#include <memory>

class QApplication;

namespace korvan::plot {

class OffscreenApplication {
 public:
  // Creates the application unless one exists already (the window's, a
  // test's). Qt's own notes (fonts, runtime folders) are not printed: the
  // program's stderr stays its own.
  OffscreenApplication();
  ~OffscreenApplication();
  OffscreenApplication(const OffscreenApplication&) = delete;
  OffscreenApplication& operator=(const OffscreenApplication&) = delete;

 private:
  // QApplication keeps references to its argc and argv for its whole life.
  int argument_count_ = 0;
  std::array<char*, 4> arguments_{};
  std::unique_ptr<QApplication> application_;
};

}  // namespace korvan::plot
