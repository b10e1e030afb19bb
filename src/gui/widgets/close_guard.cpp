#include "gui/widgets/close_guard.h"

#include <QEvent>

namespace korvan::gui {

CloseGuard::CloseGuard(QObject& window, std::function<bool()> may_close)
    : QObject(&window), may_close_(std::move(may_close)) {}

void CloseGuard::install_on(QObject& window, std::function<bool()> may_close) {
  window.installEventFilter(new CloseGuard(window, std::move(may_close)));
}

bool CloseGuard::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Close && !may_close_()) {
    event->ignore();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace korvan::gui
