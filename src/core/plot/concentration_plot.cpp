#include "core/plot/concentration_plot.h"

#include <filesystem>

#include "core/format/number_format.h"
#include "core/network/network_simulation.h"
#include "core/report/terminal_text.h"

namespace korvan {

ConcentrationPlot concentration_plot(const NetworkSimulation& simulation) {
  ConcentrationPlot plot;
  // A control character would leave an SVG that is not well-formed XML.
  plot.title =
      "Concentrations: " + terminal_text(std::filesystem::path(simulation.network.file_name).filename().string()) +
      " at " + format_general6(simulation.temperatureK) + " K";
  plot.x_title = "t (s)";
  plot.y_title = "c (M)";
  plot.log_time = simulation.settings.scale == TimeScale::log;
  const Integration& integration = simulation.integration;
  for (std::size_t i = 0; i < simulation.model.species_names.size(); ++i) {
    ConcentrationSeries series{terminal_text(simulation.model.species_names[i]), {}};
    for (std::size_t t = 0; t < integration.times.size(); ++t) {
      if (plot.log_time && !(integration.times[t] > 0)) continue;
      series.points.push_back({integration.times[t], integration.concentrations[i][t]});
    }
    plot.series.push_back(std::move(series));
  }
  return plot;
}

std::string concentration_point_label(const std::string& species, double time_s, double concentration_molar) {
  return species + ": t = " + format_sci2(time_s) + " s, c = " + format_sci(concentration_molar, 3) + " M";
}

}  // namespace korvan
