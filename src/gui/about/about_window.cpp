#include "gui/about/about_window.h"

#include <QDialog>

namespace korvan::gui {

QWidget* open_about_window(QWidget* owner, UserDialogs&) {
  auto* window = new QDialog(owner);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle(QStringLiteral("About • Korvan"));
  window->show();
  return window;
}

}  // namespace korvan::gui
