#pragma once
// Widths in characters and heights in lines, as the window's layout gives
// them, turned into pixels with the widget's own font. The size follows the
// font: a font that a style sheet sets later resizes the widget again.

class QAbstractScrollArea;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace korvan::gui {

// Width of `chars` average characters (the width of "0") in the widget's
// font, plus the widget's frame and margins.
void set_width_chars(QLabel& label, int chars);
void set_width_chars(QLineEdit& entry, int chars);
void set_width_chars(QPushButton& button, int chars);
void set_width_chars(QComboBox& list, int chars);

// A text panel's least width: a text area `chars` wide at the characters'
// exact (fractional) width, plus its frame, margins and vertical scroll bar.
// Its height is left to its layout.
void set_text_width(QAbstractScrollArea& panel, int chars);

// Tab stops every `chars` characters, at their exact width.
void set_tab_width_chars(QPlainTextEdit& panel, int chars);

}  // namespace korvan::gui
