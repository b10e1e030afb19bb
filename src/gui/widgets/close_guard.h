#pragma once
// Asks before a window closes: its close event is ignored unless the check
// that the guard holds says the window may close.

#include <QObject>
#include <functional>

namespace korvan::gui {

class CloseGuard : public QObject {
 public:
  // Installs a guard owned by `window` on it.
  static void install_on(QObject& window, std::function<bool()> may_close);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  CloseGuard(QObject& window, std::function<bool()> may_close);
  std::function<bool()> may_close_;
};

}  // namespace korvan::gui
