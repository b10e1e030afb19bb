#pragma once
// A separate horizontal scroll bar linked both ways to a panel's horizontal
// view: moving the bar scrolls the panel, scrolling the panel moves the bar.

class QAbstractScrollArea;
class QScrollBar;

namespace korvan::gui {

// Hides the panel's own horizontal bar and makes `bar` stand in for it.
void link_horizontal(QAbstractScrollArea& panel, QScrollBar& bar);

}  // namespace korvan::gui
