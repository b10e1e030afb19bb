#include "plot/arrhenius_chart.h"

#include <QChart>
#include <QFont>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "core/plot/arrhenius_plot.h"
#include "plot/chart_style.h"
#include "plot/plot_file.h"

namespace korvan::plot {
namespace {

// The axis range: the data with a twentieth of its span on each side, and
// room around a single value.
std::pair<double, double> padded(double low, double high) {
  const double span = high - low;
  const double margin = span > 0 ? span / 20 : std::max(std::fabs(low) * 0.05, 0.5);
  return {low - margin, high + margin};
}

QValueAxis* make_axis(const std::string& title, std::pair<double, double> range) {
  auto* axis = new QValueAxis;
  style_axis(*axis, title);
  axis->setRange(range.first, range.second);
  axis->setTickCount(6);
  axis->applyNiceNumbers();
  axis->setLabelFormat(QStringLiteral("%.3g"));
  return axis;
}

}  // namespace

ArrheniusChart make_arrhenius_chart(const ArrheniusPlot& plot) {
  ArrheniusChart made;
  made.chart = new_plot_chart(plot.title);
  QChart& chart = *made.chart;

  // The line first, so the points are drawn over it.
  auto* fit = new QLineSeries;
  fit->setName(qt_text(plot.fit_name));
  fit->setPen(QPen(QColor(0xd6, 0x27, 0x28), 2.0));
  for (const PlotPoint& point : plot.fit_line) fit->append(point.x, point.y);
  chart.addSeries(fit);

  auto* points = new QScatterSeries;
  points->setName(qt_text(plot.points_name));
  points->setMarkerShape(QScatterSeries::MarkerShapeCircle);
  points->setMarkerSize(9.0);
  points->setColor(QColor(0x1f, 0x77, 0xb4));
  points->setBorderColor(QColor(0x0b, 0x3c, 0x5d));
  for (const PlotPoint& point : plot.points) points->append(point.x, point.y);
  chart.addSeries(points);
  made.points = points;

  double x_low = 0, x_high = 1, y_low = 0, y_high = 1;
  if (!plot.points.empty()) {
    const auto [x_min, x_max] = std::minmax_element(plot.points.begin(), plot.points.end(),
                                                    [](const PlotPoint& a, const PlotPoint& b) { return a.x < b.x; });
    const auto [y_min, y_max] = std::minmax_element(plot.points.begin(), plot.points.end(),
                                                    [](const PlotPoint& a, const PlotPoint& b) { return a.y < b.y; });
    x_low = x_min->x, x_high = x_max->x, y_low = y_min->y, y_high = y_max->y;
  }
  QValueAxis* x_axis = make_axis(plot.x_title, padded(x_low, x_high));
  QValueAxis* y_axis = make_axis(plot.y_title, padded(y_low, y_high));
  attach_axes(chart, x_axis, y_axis);
  return made;
}

QByteArray render_arrhenius_plot(PlotFileFormat format, const ArrheniusPlot& plot, const PictureGeometry& geometry) {
  ArrheniusChart made = make_arrhenius_chart(plot);
  return render_picture(format, geometry,
                        [&](QPainter& painter, const QRectF& area) { paint_chart(*made.chart, painter, area); });
}

void write_arrhenius_plot(const std::filesystem::path& path, const ArrheniusPlot& plot,
                          const PictureGeometry& geometry) {
  ArrheniusChart made = make_arrhenius_chart(plot);
  write_picture(path, geometry,
                [&](QPainter& painter, const QRectF& area) { paint_chart(*made.chart, painter, area); });
}

}  // namespace korvan::plot
