#include "gui/widgets/key_swallower.h"

#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPlainTextEdit>

namespace korvan::gui {

namespace {

bool copies_or_selects(const QKeyEvent& key) {
  return key.matches(QKeySequence::Copy) || key.matches(QKeySequence::SelectAll);
}

// Keys that move the focus or the view and never change the text.
bool moves(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
      return true;
    default:
      return false;
  }
}

}  // namespace

void KeySwallower::install_on(QObject& widget) { widget.installEventFilter(new KeySwallower(&widget)); }

bool KeySwallower::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride: {
      // Copy and Select All belong to the panel; every other key is left to
      // the window's shortcuts and the menu bar's mnemonics.
      auto* key = static_cast<QKeyEvent*>(event);
      if (copies_or_selects(*key)) {
        event->accept();
      } else {
        event->ignore();
      }
      return true;
    }
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      auto* panel = qobject_cast<QPlainTextEdit*>(watched);
      if (panel != nullptr && key->matches(QKeySequence::Copy)) {
        panel->copy();
        return true;
      }
      if (panel != nullptr && key->matches(QKeySequence::SelectAll)) {
        panel->selectAll();
        return true;
      }
      return !moves(*key);
    }
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
      return true;
    default:
      return QObject::eventFilter(watched, event);
  }
}

}  // namespace korvan::gui
