#pragma once
// Keeps typing out of a read-only text panel: every key that could edit its
// text (and typed input-method text) is consumed before the panel's own
// handling sees it. Tab and Shift+Tab still move the focus, Copy and Select
// All act on the panel, the moving keys scroll it, and the window's own
// shortcuts and menu mnemonics still reach the window.

#include <QObject>

namespace korvan::gui {

class KeySwallower : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // Installs a swallower owned by `widget` on it.
  static void install_on(QObject& widget);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace korvan::gui
