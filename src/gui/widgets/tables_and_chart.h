#pragma once
// The body of a window that shows results as tables and a chart: a splitter
// with a column of tables on the left and the chart over the label that
// names the point under the mouse on the right, and the row of its Save
// buttons.

class QBoxLayout;
class QChartView;
class QLabel;
class QPushButton;
class QSplitter;
class QTableWidget;
class QVBoxLayout;
class QWidget;

namespace korvan::gui {

struct TablesAndChart {
  QSplitter* splitter = nullptr;
  QVBoxLayout* tables = nullptr;     // the left column: the caller adds its tables
  QChartView* chart_view = nullptr;  // antialiased, at least 480 × 360
  QLabel* point_label = nullptr;
};

// The splitter in `parent`, added to `layout` to take its room; the chart
// side stretches `chart_stretch` times as much as the tables' side.
TablesAndChart make_tables_and_chart(QWidget& parent, QBoxLayout& layout, int chart_stretch);

// A table that is read, not edited: no row numbers, its last column
// stretched to the table's width.
QTableWidget* make_read_only_table(QWidget* parent);

// "Save table (CSV)" and "Save plot (PNG or SVG)", disabled until there is
// something to save, in a row added to `layout` that holds the first; the
// caller adds the second after what goes between them.
struct SaveButtons {
  QBoxLayout* row = nullptr;
  QPushButton* table = nullptr;
  QPushButton* plot = nullptr;
};
SaveButtons make_save_buttons(QWidget& parent, QBoxLayout& layout);

}  // namespace korvan::gui
