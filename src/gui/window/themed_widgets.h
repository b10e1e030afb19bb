#pragma once
// The themed widgets of the main window: made with their named style.

#include <QString>

#include "gui/theme/named_styles.h"

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace korvan::gui {

QLabel* themed_label(const QString& text, QWidget* parent, NamedStyle style = NamedStyle::Default);
QPushButton* themed_button(const QString& text, QWidget* parent);
QRadioButton* themed_radio(QWidget* parent);  // no text of its own
QFrame* themed_area(QWidget* parent);         // a plain area

}  // namespace korvan::gui
