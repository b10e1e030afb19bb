#pragma once
// The program's named styles over the theme: one application style sheet,
// built in one place. A widget takes a style by its "korvanStyle" property;
// widgets without it (entries, text panels, scroll bars, menus, the plain
// widgets of dialogs) keep the theme's look.

#include <QString>

class QWidget;

namespace korvan::gui {

enum class NamedStyle {
  Default,  // background "#f0f0f0", font "Helvetica" 11
  Card,     // group boxes: background "#f7f7f7", title "Helvetica" 12 bold
  Info,     // the Notes texts: colour "#555555" on "#f7f7f7", "Helvetica" 12
};

// Marks `widget` for a named style; takes effect when the sheet is applied
// (now, for a sheet already in force, once the widget is polished).
void use_style(QWidget& widget, NamedStyle style);

// The main window's style object. Its settings reach every existing widget
// and every widget made later.
class KorvanStyles {
 public:
  static constexpr const char* FIELD_BACKGROUND_OFF = "#f0f0f0";
  static constexpr const char* FIELD_BACKGROUND_ON = "white";

  // Installs the sheet and the drop-down field background on the application.
  void apply() const;

  // The background of the text field of every drop-down list in the default
  // style, and of none of the list's other parts.
  void set_field_background(const QString& colour);
  const QString& field_background() const { return field_background_; }

  QString style_sheet() const;

 private:
  QString field_background_ = QString::fromLatin1(FIELD_BACKGROUND_OFF);
};

}  // namespace korvan::gui
