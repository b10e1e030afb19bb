#include "gui/widgets/screen_size.h"

#include <QScreen>
#include <QWidget>

namespace korvan::gui {

QSize within_screen(const QWidget& window, QSize wanted) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) return wanted;
  return wanted.boundedTo(screen->availableGeometry().size());
}

}  // namespace korvan::gui
