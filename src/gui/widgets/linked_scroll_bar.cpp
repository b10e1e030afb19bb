#include "gui/widgets/linked_scroll_bar.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace korvan::gui {

void link_horizontal(QAbstractScrollArea& panel, QScrollBar& bar) {
  panel.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QScrollBar* own = panel.horizontalScrollBar();
  bar.setOrientation(Qt::Horizontal);
  bar.setRange(own->minimum(), own->maximum());
  bar.setPageStep(own->pageStep());
  bar.setSingleStep(own->singleStep());
  bar.setValue(own->value());
  // The hidden bar still follows the view; its range changes as text is added.
  QObject::connect(own, &QScrollBar::rangeChanged, &bar, [&bar, own](int minimum, int maximum) {
    bar.setRange(minimum, maximum);
    bar.setPageStep(own->pageStep());
    bar.setSingleStep(own->singleStep());
  });
  QObject::connect(own, &QScrollBar::valueChanged, &bar, &QScrollBar::setValue);
  QObject::connect(&bar, &QScrollBar::valueChanged, own, &QScrollBar::setValue);
}

}  // namespace korvan::gui
