#include "gui/widgets/grid_cell.h"

#include <QGridLayout>
#include <QVBoxLayout>
#include <QWidget>

namespace korvan::gui {

QWidget* place(QGridLayout& grid, QWidget* widget, const GridCell& cell) {
  const Space& room = cell.room;
  if (room.left == 0 && room.right == 0 && room.above == 0 && room.below == 0) {
    grid.addWidget(widget, cell.row, cell.column, cell.row_span, cell.column_span, cell.alignment);
    return widget;
  }
  auto* holder = new QWidget(grid.parentWidget());
  auto* box = new QVBoxLayout(holder);
  box->setContentsMargins(room.left, room.above, room.right, room.below);
  box->setSpacing(0);
  box->addWidget(widget, 0, cell.alignment);
  grid.addWidget(holder, cell.row, cell.column, cell.row_span, cell.column_span);
  return holder;
}

QGridLayout* bare_grid(QWidget* owner) {
  auto* grid = new QGridLayout(owner);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  return grid;
}

}  // namespace korvan::gui
