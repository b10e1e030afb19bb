#include "gui/theme/named_styles.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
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

// Buttons and drop-down lists take the default background from the theme's
// palette, whose button colour is the same "#f0f0f0": a background in the
// sheet would replace the theme's bevel and arrow button with a flat fill.
const char* SHEET_TEMPLATE = R"(
QLabel[korvanStyle="default"], QRadioButton[korvanStyle="default"], QFrame[korvanStyle="default"] {
  background-color: #f0f0f0;
  font: 11pt "Helvetica";
}
QPushButton[korvanStyle="default"], QTabBar[korvanStyle="default"] {
  font: 11pt "Helvetica";
}
QComboBox[korvanStyle="default"] {
  font: 11pt "Helvetica";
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

// Colours the text field of every drop-down list in the default style, those
// made later too (as each is polished). Through the palette rather than the
// sheet: a background in the sheet would colour the whole list and draw it
// flat, without the theme's frame and arrow button.
class FieldBackground : public QObject {
 public:
  using QObject::QObject;

  // The application's one filter; it goes with the application.
  static FieldBackground& of(QApplication& application) {
    static QPointer<FieldBackground> filter;
    if (filter == nullptr) {
      filter = new FieldBackground(&application);
      application.installEventFilter(filter);
    }
    return *filter;
  }

  void set(const QColor& colour) {
    colour_ = colour;
    for (QWidget* widget : QApplication::allWidgets()) paint(widget);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Polish && watched->isWidgetType()) paint(static_cast<QWidget*>(watched));
    return QObject::eventFilter(watched, event);
  }

 private:
  void paint(QWidget* widget) const {
    auto* list = qobject_cast<QComboBox*>(widget);
    if (list == nullptr || list->property("korvanStyle").toString() != QLatin1String("default")) return;
    // The theme draws an editable list's field in its Base colour; the style
    // sheet hands the list's palette on to the field's own entry.
    for (QWidget* part : {static_cast<QWidget*>(list), static_cast<QWidget*>(list->lineEdit())}) {
      if (part == nullptr) continue;
      QPalette palette = part->palette();
      for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, colour_);
      part->setPalette(palette);
    }
  }

  QColor colour_;
};

}  // namespace

void use_style(QWidget& widget, NamedStyle style) {
  widget.setProperty("korvanStyle", QString::fromLatin1(property_value(style)));
}

void KorvanStyles::apply() const {
  auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (application == nullptr) return;
  application->setStyleSheet(style_sheet());
  FieldBackground::of(*application).set(QColor(field_background_));
}

void KorvanStyles::set_field_background(const QString& colour) {
  field_background_ = colour;
  if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()))
    FieldBackground::of(*application).set(QColor(field_background_));
}

QString KorvanStyles::style_sheet() const { return QString::fromLatin1(SHEET_TEMPLATE); }

}  // namespace korvan::gui
