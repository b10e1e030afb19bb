#include <QApplication>

#include "gui/window/korvan.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  korvan::gui::Korvan window;
  return window.run();
}
