#include "gui/widgets/offset_row.h"

#include <QEvent>
#include <algorithm>

namespace korvan::gui {

OffsetRow::OffsetRow(QWidget* parent) : QWidget(parent) { setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); }

void OffsetRow::add(QWidget* widget, int x) {
  widget->setParent(this);
  placed_.emplace_back(widget, x);
  arrange();
  updateGeometry();
}

QSize OffsetRow::sizeHint() const {
  int width = 0;
  int height = 0;
  for (const auto& [widget, x] : placed_) {
    const QSize hint = widget->sizeHint();
    width = std::max(width, x + hint.width());
    height = std::max(height, hint.height());
  }
  return {width, height};
}

bool OffsetRow::event(QEvent* event) {
  // A child's size hint changed (a new font, a new style).
  if (event->type() == QEvent::LayoutRequest) {
    arrange();
    updateGeometry();
  }
  return QWidget::event(event);
}

void OffsetRow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  arrange();
}

void OffsetRow::arrange() {
  const int height = std::max(this->height(), sizeHint().height());
  for (const auto& [widget, x] : placed_) {
    const QSize hint = widget->sizeHint();
    widget->setGeometry(x, (height - hint.height()) / 2, hint.width(), hint.height());
  }
}

}  // namespace korvan::gui
