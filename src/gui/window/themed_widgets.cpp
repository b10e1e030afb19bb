#include "gui/window/themed_widgets.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace korvan::gui {

QLabel* themed_label(const QString& text, QWidget* parent, NamedStyle style) {
  auto* label = new QLabel(text, parent);
  use_style(*label, style);
  return label;
}

QPushButton* themed_button(const QString& text, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  use_style(*button, NamedStyle::Default);
  return button;
}

QRadioButton* themed_radio(QWidget* parent) {
  auto* radio = new QRadioButton(parent);
  use_style(*radio, NamedStyle::Default);
  return radio;
}

QFrame* themed_area(QWidget* parent) {
  auto* area = new QFrame(parent);
  area->setFrameShape(QFrame::NoFrame);
  use_style(*area, NamedStyle::Default);
  return area;
}

}  // namespace korvan::gui
