#pragma once
// The concentrations of a simulated network as a Qt chart: one line per
// species against time, on a linear or logarithmic time axis, with a legend.
// The window shows it and korvan-cli writes it through the same builder.

#include <QByteArray>
#include <QSize>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/files/picture_file_format.h"
#include "core/files/picture_size.h"

class QChart;
class QLineSeries;

namespace korvan {
struct ConcentrationPlot;
}

namespace korvan::plot {

// The size of a written plot, pixels.
inline constexpr QSize CONCENTRATION_PLOT_SIZE{CONCENTRATION_PLOT_DEFAULT_SIZE.width,
                                               CONCENTRATION_PLOT_DEFAULT_SIZE.height};

struct ConcentrationChart {
  std::unique_ptr<QChart> chart;
  std::vector<QLineSeries*> lines;  // owned by the chart; line i is plot.series[i]
};

// Fixed fonts and colours, no animation: the same picture on every screen.
ConcentrationChart make_concentration_chart(const ConcentrationPlot& plot);

// The bytes of a PNG or SVG of `geometry` (by default CONCENTRATION_PLOT_SIZE).
QByteArray render_concentration_plot(
    PlotFileFormat format, const ConcentrationPlot& plot,
    const PictureGeometry& geometry = picture_geometry({}, {}, CONCENTRATION_PLOT_DEFAULT_SIZE));

// A PNG or SVG (by the suffix) of `geometry`; throws SaveError.
void write_concentration_plot(const std::filesystem::path& path, const ConcentrationPlot& plot,
                              const PictureGeometry& geometry = picture_geometry({}, {},
                                                                                 CONCENTRATION_PLOT_DEFAULT_SIZE));

}  // namespace korvan::plot
