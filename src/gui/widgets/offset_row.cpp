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

std::vector<int> OffsetRow::positions() const {
  std::vector<int> xs;
  int previous_end = 0;
  for (const auto& [widget, x] : placed_) {
    const int at = xs.empty() ? x : std::max(x, previous_end + GAP);
    xs.push_back(at);
    previous_end = at + widget->sizeHint().width();
  }
  return xs;
}

QSize OffsetRow::sizeHint() const {
  const std::vector<int> xs = positions();
  int width = 0;
  int height = 0;
  for (std::size_t i = 0; i < placed_.size(); ++i) {
    const QSize hint = placed_[i].first->sizeHint();
    width = std::max(width, xs[i] + hint.width());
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
  const std::vector<int> xs = positions();
  for (std::size_t i = 0; i < placed_.size(); ++i) {
    QWidget* widget = placed_[i].first;
    const QSize hint = widget->sizeHint();
    widget->setGeometry(xs[i], (height - hint.height()) / 2, hint.width(), hint.height());
  }
}

}  // namespace korvan::gui
