#include "gui/widgets/key_swallower.h"

#include <QEvent>

namespace korvan::gui {

void KeySwallower::install_on(QObject& widget) { widget.installEventFilter(new KeySwallower(&widget)); }

bool KeySwallower::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
      return true;
    case QEvent::ShortcutOverride:
      // Claim the key so that no window shortcut acts on it either; the
      // KeyPress that follows is then swallowed above.
      event->accept();
      return true;
    default:
      return QObject::eventFilter(watched, event);
  }
}

}  // namespace korvan::gui
