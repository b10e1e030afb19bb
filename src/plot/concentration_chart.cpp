#include "plot/concentration_chart.h"

#include <QChart>
#include <QFont>
#include <QLegend>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QPen>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <cmath>

#include "core/plot/concentration_plot.h"
#include "plot/chart_style.h"
#include "plot/plot_file.h"

namespace korvan::plot {
namespace {

// Ten colours told apart on white (the "tab10" set), then the same again.
constexpr std::array<QRgb, 10> LINE_COLOURS = {0x1f77b4, 0xff7f0e, 0x2ca02c, 0xd62728, 0x9467bd,
                                               0x8c564b, 0xe377c2, 0x7f7f7f, 0xbcbd22, 0x17becf};

template <class Axis>
Axis* styled(Axis* axis, const std::string& title) {
  style_axis(*axis, title);
  return axis;
}

}  // namespace

ConcentrationChart make_concentration_chart(const ConcentrationPlot& plot) {
  ConcentrationChart made;
  made.chart = new_plot_chart(plot.title);
  QChart& chart = *made.chart;

  double t_low = INFINITY, t_high = -INFINITY, c_high = 0.0;
  for (std::size_t i = 0; i < plot.series.size(); ++i) {
    auto* line = new QLineSeries;
    line->setName(qt_text(plot.series[i].name));
    line->setPen(QPen(QColor(LINE_COLOURS[i % LINE_COLOURS.size()]), 2.0));
    for (const PlotPoint& point : plot.series[i].points) {
      line->append(point.x, point.y);
      t_low = std::min(t_low, point.x);
      t_high = std::max(t_high, point.x);
      c_high = std::max(c_high, point.y);
    }
    chart.addSeries(line);
    made.lines.push_back(line);
  }
  if (!(t_high > t_low)) t_low = plot.log_time ? 1e-9 : 0.0, t_high = 1.0;
  if (!(c_high > 0.0)) c_high = 1.0;

  QAbstractAxis* time_axis = nullptr;
  if (plot.log_time) {
    auto* axis = styled(new QLogValueAxis, plot.x_title);
    axis->setBase(10.0);
    axis->setRange(t_low, t_high);
    axis->setLabelFormat(QStringLiteral("%.0e"));
    axis->setMinorTickCount(-1);
    time_axis = axis;
  } else {
    auto* axis = styled(new QValueAxis, plot.x_title);
    axis->setRange(t_low, t_high);
    axis->setTickCount(6);
    axis->applyNiceNumbers();
    axis->setLabelFormat(QStringLiteral("%.3g"));
    time_axis = axis;
  }
  auto* concentration_axis = styled(new QValueAxis, plot.y_title);
  concentration_axis->setRange(0.0, c_high * 1.05);
  concentration_axis->setTickCount(6);
  concentration_axis->applyNiceNumbers();
  concentration_axis->setLabelFormat(QStringLiteral("%.3g"));
  attach_axes(chart, time_axis, concentration_axis);
  return made;
}

QByteArray render_concentration_plot(PlotFileFormat format, const ConcentrationPlot& plot,
                                     const PictureGeometry& geometry) {
  ConcentrationChart made = make_concentration_chart(plot);
  return render_picture(format, geometry,
                        [&](QPainter& painter, const QRectF& area) { paint_chart(*made.chart, painter, area); });
}

void write_concentration_plot(const std::filesystem::path& path, const ConcentrationPlot& plot,
                              const PictureGeometry& geometry) {
  ConcentrationChart made = make_concentration_chart(plot);
  write_picture(path, geometry,
                [&](QPainter& painter, const QRectF& area) { paint_chart(*made.chart, painter, area); });
}

}  // namespace korvan::plot
