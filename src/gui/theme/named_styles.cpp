#include "gui/theme/named_styles.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>

namespace korvan::gui {

namespace {

const char* property_value(NamedStyle style) {
  switch (style) {
    case NamedStyle::Default:
      return "default";
    case NamedStyle::Card:
      return "Card";
    case NamedStyle::Info:
      return "Info";
  }
  return "default";
}

// Buttons take the default background from the theme's palette, whose button
// colour is the same "#f0f0f0": a background in the sheet would replace the
// theme's bevel with a flat fill.
const char* SHEET_TEMPLATE = R"(
QLabel[korvanStyle="default"], QRadioButton[korvanStyle="default"], QFrame[korvanStyle="default"] {
  background-color: #f0f0f0;
  font: 11pt "Helvetica";
}
QPushButton[korvanStyle="default"] {
  font: 11pt "Helvetica";
}
QComboBox[korvanStyle="default"] {
  font: 11pt "Helvetica";
  background-color: %1;
}
QComboBox[korvanStyle="default"] QLineEdit {
  background-color: %1;
}
QGroupBox[korvanStyle="Card"] {
  background-color: #f7f7f7;
  font: bold 12pt "Helvetica";
  border: 1px solid #c4c4c4;
  border-radius: 4px;
  margin-top: 0.8em;
  padding-top: 0.3em;
}
QGroupBox[korvanStyle="Card"]::title {
  subcontrol-origin: margin;
  subcontrol-position: top left;
  left: 8px;
  padding: 0px 4px;
  background-color: #f7f7f7;
}
QLabel[korvanStyle="Info"] {
  color: #555555;
  background-color: #f7f7f7;
  font: 12pt "Helvetica";
}
)";

}  // namespace

void use_style(QWidget& widget, NamedStyle style) {
  widget.setProperty("korvanStyle", QString::fromLatin1(property_value(style)));
}

void KorvanStyles::apply() const {
  if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()))
    application->setStyleSheet(style_sheet());
}

void KorvanStyles::set_field_background(const QString& colour) {
  field_background_ = colour;
  apply();
}

QString KorvanStyles::style_sheet() const { return QString::fromLatin1(SHEET_TEMPLATE).arg(field_background_); }

}  // namespace korvan::gui
