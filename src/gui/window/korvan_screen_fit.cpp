// The window on screens smaller than its fixed layout: scaled displays
// (1366 x 768 at 125 %, 1600 x 1000 at 150 or 200 %) and small laptops.
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QScrollArea>
#include <QStyle>
#include <algorithm>

#include "gui/window/korvan.h"

namespace korvan::gui {

void Korvan::fit_to_screen(QSize available) {
  // The fixed area: 1160 x 680, or taller where the fonts need it.
  const QSize area = window_scroll->widget()->size();
  const QSize content(area.width(), area.height() + master->menuBar()->sizeHint().height());
  // The window manager's frame once the window is shown; none before.
  const QSize frame = master->isVisible() ? master->frameGeometry().size() - master->geometry().size() : QSize(0, 0);
  const QSize room = available - frame;
  if (content.width() <= room.width() && content.height() <= room.height()) {
    window_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    window_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    window_scroll->setFixedSize(area);
    master->layout()->setSizeConstraint(QLayout::SetFixedSize);
    return;
  }
  window_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  window_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  window_scroll->setMinimumSize(0, 0);
  window_scroll->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  master->layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
  // Never larger than the layout with its scroll bars, nor than the screen.
  const int bar = master->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window_scroll);
  const QSize largest = content + QSize(bar, bar);
  master->setMinimumSize(std::min(320, room.width()), std::min(240, room.height()));
  master->setMaximumSize(largest);
  master->resize(std::min(largest.width(), room.width()), std::min(largest.height(), room.height()));
}

}  // namespace korvan::gui
