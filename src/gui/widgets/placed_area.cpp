#include "gui/widgets/placed_area.h"

#include <QEvent>

namespace korvan::gui {

PlacedArea::PlacedArea(QWidget* parent) : QFrame(parent) { setFrameShape(QFrame::NoFrame); }

void PlacedArea::place_at(QWidget* widget, int x, int y) {
  widget->setParent(this);
  widget->move(x, y);
  widget->resize(widget->sizeHint());
  widget->raise();
  placed_.push_back(widget);
}

void PlacedArea::arrange() {
  for (const QPointer<QWidget>& widget : placed_)
    if (widget) widget->resize(widget->sizeHint());
}

bool PlacedArea::event(QEvent* event) {
  if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show) arrange();
  return QFrame::event(event);
}

}  // namespace korvan::gui
