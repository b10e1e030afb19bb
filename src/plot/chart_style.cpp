#include "plot/chart_style.h"

#include <QAbstractAxis>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegend>
#include <QPainter>

namespace korvan::plot {

QFont plot_font(int point_size, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"), point_size);
  font.setBold(bold);
  return font;
}

QString qt_text(const std::string& text) { return QString::fromStdString(text); }

std::unique_ptr<QChart> new_plot_chart(const std::string& title) {
  auto chart = std::make_unique<QChart>();
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->setTheme(QChart::ChartThemeLight);
  chart->setBackgroundRoundness(0);
  chart->setTitle(qt_text(title));
  chart->setTitleFont(plot_font(12, true));
  chart->legend()->setFont(plot_font(10));
  chart->legend()->setAlignment(Qt::AlignBottom);
  return chart;
}

void style_axis(QAbstractAxis& axis, const std::string& title) {
  axis.setTitleText(qt_text(title));
  axis.setTitleFont(plot_font(11));
  axis.setLabelsFont(plot_font(10));
}

void attach_axes(QChart& chart, QAbstractAxis* x_axis, QAbstractAxis* y_axis) {
  chart.addAxis(x_axis, Qt::AlignBottom);
  chart.addAxis(y_axis, Qt::AlignLeft);
  for (QAbstractSeries* series : chart.series()) {
    series->attachAxis(x_axis);
    series->attachAxis(y_axis);
  }
}

void paint_chart(QChart& chart, QPainter& painter, const QRectF& area) {
  QGraphicsScene scene;
  scene.addItem(&chart);
  chart.resize(area.size());
  // Lay the chart out now: nothing shows it, so no event loop would.
  chart.layout()->activate();
  scene.setSceneRect(QRectF(QPointF(0, 0), area.size()));
  scene.render(&painter, area, scene.sceneRect());
  scene.removeItem(&chart);
}

}  // namespace korvan::plot
