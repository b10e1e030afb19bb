#pragma once
// Consumes every key press (and typed input-method text) sent to the widget
// it watches, before the widget's own editing sees it. Selecting with the
// mouse and scrolling stay possible.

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
