#pragma once
// Placing a widget in a grid cell with extra room around it inside the cell,
// as the window's layout describes cells: space left/right and above/below,
// and an alignment (centred when none is given).

#include <Qt>

class QGridLayout;
class QWidget;

namespace korvan::gui {

struct Space {
  int left = 0;
  int right = 0;
  int above = 0;
  int below = 0;
};

// Same room on the left and right, same above and below.
constexpr Space space(int left_right, int above_below) { return {left_right, left_right, above_below, above_below}; }

struct GridCell {
  GridCell(int row_, int column_) : row(row_), column(column_) {}
  GridCell& spanning_columns(int columns) {
    column_span = columns;
    return *this;
  }
  GridCell& with_room(Space space) {
    room = space;
    return *this;
  }
  GridCell& aligned(Qt::Alignment to) {
    alignment = to;
    return *this;
  }
  // Fills its cell.
  GridCell& filling() { return aligned(Qt::Alignment()); }

  int row;
  int column;
  int row_span = 1;
  int column_span = 1;
  Space room;
  Qt::Alignment alignment = Qt::AlignCenter;
};

// Adds `widget` to `grid`; with room around it, inside a transparent holder.
// Returns what went into the cell: the holder, or the widget itself.
QWidget* place(QGridLayout& grid, QWidget* widget, const GridCell& cell);

// A grid without spacing or margins of its own: room comes from the cells.
QGridLayout* bare_grid(QWidget* owner);

}  // namespace korvan::gui
