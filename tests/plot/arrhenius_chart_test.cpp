// The Arrhenius chart drawn offscreen into PNG and SVG: both show every
// computed point where the chart's axes put it.
#include "plot/arrhenius_chart.h"

#include <gtest/gtest.h>

#include <QChart>
#include <QFile>
#include <QImage>
#include <QLegendMarker>
#include <QPainter>
#include <QScatterSeries>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>

#include "core/files/text_file_writer.h"
#include "core/plot/arrhenius_plot.h"
#include "plot/chart_style.h"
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

// The columns between the end of the legend's first text and the left edge of
// the second marker (the points' blue square) that hold no ink, in the row of
// the legend; -1 when no such marker is found.
int clear_columns_before_points_marker(const QImage& image) {
  const int legend_top = image.height() * 85 / 100;
  const auto bluish = [](QColor c) { return c.blue() > c.red() + 30; };
  for (int y = legend_top; y < image.height(); ++y) {
    int marker = -1;
    for (int x = image.width() / 3; x < image.width() && marker < 0; ++x)
      if (is_point_blue(image.pixelColor(x, y))) marker = x;
    if (marker < 0) continue;
    // The marker's band of rows, and its left edge, border included.
    const int top = std::max(legend_top, y - 12);
    const int bottom = std::min(image.height(), y + 16);
    const auto column_has = [&](int x, auto test) {
      for (int row = top; row < bottom; ++row)
        if (test(image.pixelColor(x, row))) return true;
      return false;
    };
    while (marker > 0 && column_has(marker - 1, bluish)) --marker;
    // Its outline: a pixel or two of the dark border colour.
    for (int border = 0; border < 2 && marker > 0; ++border)
      if (column_has(marker - 1, [](QColor c) { return c.lightness() < 60; })) --marker;
    int clear = 0;
    for (int x = marker - 1; x > 0 && !column_has(x, [](QColor c) { return c.lightness() < 200; }); --x) ++clear;
    return clear;
  }
  return -1;
}

// The legend's long fit text ends before the points' marker, as Qt draws
// the picture and as librsvg (rsvg-convert; GNOME's viewers use it) shows the
// SVG: its texts are drawn as the outlines Qt laid out.
TEST(ArrheniusChart, TheLegendTextEndsBeforeTheNextMarkerInEveryRenderer) {
  ArrheniusPlot plot = straight_line();
  plot.fit_name = "Arrhenius fit: A = 8.36e+12 s⁻¹, Ea = 19.60 kcal/mol, R² = 1.0000";
  const QImage qt = QImage::fromData(render_arrhenius_plot(PlotFileFormat::png, plot), "PNG");
  EXPECT_GE(clear_columns_before_points_marker(qt.convertToFormat(QImage::Format_ARGB32)), 3) << "Qt's PNG";

  if (std::system("command -v rsvg-convert >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "rsvg-convert (Debian librsvg2-bin) is not installed";
  const QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string svg = QFile::encodeName(folder.filePath(QStringLiteral("arrhenius.svg"))).toStdString();
  const std::string png = QFile::encodeName(folder.filePath(QStringLiteral("rsvg.png"))).toStdString();
  write_arrhenius_plot(svg, plot);
  const std::string command = "rsvg-convert '" + svg + "' -o '" + png + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  QImage rendered;
  ASSERT_TRUE(rendered.load(QString::fromStdString(png), "PNG"));
  EXPECT_LE(std::abs(rendered.width() - ARRHENIUS_PLOT_SIZE.width()), 1);
  EXPECT_GE(clear_columns_before_points_marker(rendered.convertToFormat(QImage::Format_ARGB32)), 3) << "librsvg";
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
