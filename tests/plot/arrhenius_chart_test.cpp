// The Arrhenius chart drawn offscreen into PNG and SVG: both show every
// computed point where the chart's axes put it.
#include "plot/arrhenius_chart.h"

#include <gtest/gtest.h>

#include <QChart>
#include <QImage>
#include <QLegendMarker>
#include <QPainter>
#include <QScatterSeries>
#include <QSvgRenderer>
#include <cmath>

#include "core/files/text_file_writer.h"
#include "core/plot/arrhenius_plot.h"
#include "plot/plot_file.h"
#include "support/gui/qt_application.h"

namespace korvan::plot {
namespace {

// ln k = 30 - 10 (1000/T) over 250 to 400 K, and its fit line.
ArrheniusPlot straight_line() {
  ArrheniusPlot plot;
  plot.title = "Arrhenius plot: test";
  plot.x_title = "1000/T (K⁻¹)";
  plot.y_title = "ln(k / s⁻¹)";
  plot.points_name = "computed k(T)";
  for (double T = 250; T <= 400; T += 25) {
    plot.points.push_back({1000 / T, 30 - 10 * (1000 / T)});
    plot.point_labels.push_back("T");
  }
  plot.fit_name = "Arrhenius fit: A = 1.07e+13 s⁻¹, Ea = 19.87 kcal/mol, R² = 1.0000";
  plot.fit_line = {{2.5, 5.0}, {4.0, -10.0}};
  return plot;
}

bool is_point_blue(QColor colour) {
  return std::abs(colour.red() - 0x1f) < 40 && std::abs(colour.green() - 0x77) < 40 &&
         std::abs(colour.blue() - 0xb4) < 40;
}

QImage drawn(PlotFileFormat format, ArrheniusChart& made) {
  const QByteArray bytes = render_picture(format, ARRHENIUS_PLOT_SIZE, [&](QPainter& painter, const QRectF& area) {
    paint_chart(*made.chart, painter, area);
  });
  if (format == PlotFileFormat::png) return QImage::fromData(bytes, "PNG");
  QSvgRenderer renderer(bytes);
  QImage image(ARRHENIUS_PLOT_SIZE, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

TEST(ArrheniusChart, PngAndSvgShowEveryPointWhereTheAxesPutIt) {
  const ArrheniusPlot plot = straight_line();
  for (PlotFileFormat format : {PlotFileFormat::png, PlotFileFormat::svg}) {
    ArrheniusChart made = make_arrhenius_chart(plot);
    const QImage image = drawn(format, made);
    ASSERT_EQ(image.size(), ARRHENIUS_PLOT_SIZE);
    ASSERT_EQ(made.points->count(), 7);
    for (const PlotPoint& point : plot.points) {
      const QPoint at = made.chart->mapToPosition(QPointF(point.x, point.y), made.points).toPoint();
      EXPECT_TRUE(is_point_blue(image.pixelColor(at))) << "format " << int(format) << " at " << point.x;
    }
    // Halfway between two points, well off the line: the plot's background.
    const QPoint empty = made.chart->mapToPosition(QPointF(2.6, -8.0), made.points).toPoint();
    EXPECT_FALSE(is_point_blue(image.pixelColor(empty)));
  }
}

TEST(ArrheniusChart, TheLegendNamesThePointsAndTheFitWithItsParameters) {
  ArrheniusChart made = make_arrhenius_chart(straight_line());
  const QList<QLegendMarker*> markers = made.chart->legend()->markers();
  ASSERT_EQ(markers.size(), 2);
  EXPECT_EQ(markers[1]->label(), QString::fromUtf8("computed k(T)"));
  EXPECT_EQ(markers[0]->label(),
            QString::fromUtf8("Arrhenius fit: A = 1.07e+13 s⁻¹, Ea = 19.87 kcal/mol, R² = 1.0000"));
  EXPECT_EQ(made.chart->title(), "Arrhenius plot: test");
}

TEST(PlotFile, TheSuffixChoosesTheFormat) {
  EXPECT_EQ(plot_file_format("a/k.png"), PlotFileFormat::png);
  EXPECT_EQ(plot_file_format("k.PNG"), PlotFileFormat::png);
  EXPECT_EQ(plot_file_format("k.Svg"), PlotFileFormat::svg);
  EXPECT_FALSE(plot_file_format("k.pdf"));
  EXPECT_FALSE(plot_file_format("png"));
  EXPECT_THROW(write_arrhenius_plot("k.jpeg", straight_line()), SaveError);
}

}  // namespace
}  // namespace korvan::plot
