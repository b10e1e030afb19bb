#pragma once
// The Arrhenius plot as a Qt chart: ln k against 1000/T, the computed points,
// the fit line, the fit's parameters in the legend. The window shows it and
// korvan-cli writes it to a file through the same builder, so both look alike.

#include <QByteArray>
#include <QSize>
#include <filesystem>
#include <memory>

#include "core/files/picture_file_format.h"
#include "core/files/picture_size.h"

class QChart;
class QPainter;
class QRectF;
class QScatterSeries;

namespace korvan {
struct ArrheniusPlot;
}

namespace korvan::plot {

// The size of a written plot, pixels.
inline constexpr QSize ARRHENIUS_PLOT_SIZE{ARRHENIUS_PLOT_DEFAULT_SIZE.width, ARRHENIUS_PLOT_DEFAULT_SIZE.height};

struct ArrheniusChart {
  std::unique_ptr<QChart> chart;
  QScatterSeries* points = nullptr;  // owned by the chart; point i is plot.points[i]
};

// Fixed fonts and colours, no animation: the same picture on every screen.
ArrheniusChart make_arrhenius_chart(const ArrheniusPlot& plot);

// The bytes of a PNG or SVG of `geometry` (by default ARRHENIUS_PLOT_SIZE).
QByteArray render_arrhenius_plot(PlotFileFormat format, const ArrheniusPlot& plot,
                                 const PictureGeometry& geometry = picture_geometry({}, {},
                                                                                    ARRHENIUS_PLOT_DEFAULT_SIZE));

// A PNG or SVG (by the suffix) of `geometry`; throws SaveError.
void write_arrhenius_plot(const std::filesystem::path& path, const ArrheniusPlot& plot,
                          const PictureGeometry& geometry = picture_geometry({}, {}, ARRHENIUS_PLOT_DEFAULT_SIZE));

}  // namespace korvan::plot
