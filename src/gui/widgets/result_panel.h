#pragma once
// A result panel in its Card box, as the main window's Results and Details
// panels are: read-only fixed-pitch text without wrapping, over its own
// horizontal scroll bar.

#include <QString>

class QGroupBox;
class QPlainTextEdit;
class QScrollBar;
class QWidget;

namespace korvan::gui {

// `tab_chars`: the width of a TAB in characters; `panel` and `bar` are set
// to the box's text and scroll bar.
QGroupBox* result_panel_box(const QString& title, int tab_chars, QWidget* parent, QPlainTextEdit*& panel,
                            QScrollBar*& bar);

}  // namespace korvan::gui
