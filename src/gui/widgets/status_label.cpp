#include "gui/widgets/status_label.h"

#include <QTimer>

namespace korvan::gui {

StatusLabel::StatusLabel(QWidget* parent) : QLabel(parent) {
  setTextInteractionFlags(Qt::TextSelectableByMouse);
  setContentsMargins(6, 0, 6, 0);
}

void StatusLabel::show_for_a_while(const QString& text) {
  setText(text);
  const int shown = ++shown_;
  QTimer::singleShot(SHOWN_MS, this, [this, shown] {
    if (shown == shown_) clear();
  });
}

}  // namespace korvan::gui
