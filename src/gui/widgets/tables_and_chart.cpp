#include "gui/widgets/tables_and_chart.h"

#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace korvan::gui {

TablesAndChart make_tables_and_chart(QWidget& parent, QBoxLayout& layout, int chart_stretch) {
  TablesAndChart made;
  made.splitter = new QSplitter(Qt::Horizontal, &parent);
  auto* left = new QWidget(made.splitter);
  made.tables = new QVBoxLayout(left);
  made.tables->setContentsMargins(0, 0, 0, 0);
  auto* right = new QWidget(made.splitter);
  auto* right_layout = new QVBoxLayout(right);
  right_layout->setContentsMargins(0, 0, 0, 0);
  made.chart_view = new QChartView(right);
  made.chart_view->setRenderHint(QPainter::Antialiasing);
  made.chart_view->setMinimumSize(480, 360);
  right_layout->addWidget(made.chart_view, 1);
  made.point_label = new QLabel(right);
  right_layout->addWidget(made.point_label);
  made.splitter->setStretchFactor(0, 1);
  made.splitter->setStretchFactor(1, chart_stretch);
  layout.addWidget(made.splitter, 1);
  return made;
}

QTableWidget* make_read_only_table(QWidget* parent) {
  auto* table = new QTableWidget(parent);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->verticalHeader()->setVisible(false);
  table->horizontalHeader()->setStretchLastSection(true);
  return table;
}

SaveButtons make_save_buttons(QWidget& parent, QBoxLayout& layout) {
  SaveButtons made{new QHBoxLayout, new QPushButton(QStringLiteral("Save table (CSV)"), &parent),
                   new QPushButton(QStringLiteral("Save plot (PNG or SVG)"), &parent)};
  made.table->setEnabled(false);
  made.plot->setEnabled(false);
  made.row->addWidget(made.table);
  layout.addLayout(made.row);
  return made;
}

}  // namespace korvan::gui
