// korvan_plot_module: korvan_plot behind the table that korvan-cli opens.

#include <QByteArray>
#include <string>

#include "plot/arrhenius_chart.h"
#include "plot/concentration_chart.h"
#include "plot/energy_profile_chart.h"
#include "plot/module/plot_module_table.h"
#include "plot/offscreen_application.h"

namespace korvan::plot {
namespace {

std::string bytes_of(const QByteArray& bytes) {
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void* start_application() { return new OffscreenApplication(); }

void end_application(void* application) { delete static_cast<OffscreenApplication*>(application); }

std::string render_profile(PlotFileFormat format, const std::vector<ProfileRun>& runs, ProfileQuantity quantity,
                           const std::string& title, const PictureGeometry& geometry) {
  return bytes_of(render_energy_profile(format, runs, quantity, title, geometry));
}

std::string render_arrhenius(PlotFileFormat format, const ArrheniusPlot& plot, const PictureGeometry& geometry) {
  return bytes_of(render_arrhenius_plot(format, plot, geometry));
}

std::string render_concentrations(PlotFileFormat format, const ConcentrationPlot& plot,
                                  const PictureGeometry& geometry) {
  return bytes_of(render_concentration_plot(format, plot, geometry));
}

constexpr PlotModuleTable TABLE{PLOT_MODULE_VERSION, start_application, end_application,
                                render_profile,      render_arrhenius,  render_concentrations};

}  // namespace
}  // namespace korvan::plot

extern "C" __attribute__((visibility("default"))) const korvan::plot::PlotModuleTable* korvan_plot_module_table() {
  return &korvan::plot::TABLE;
}
