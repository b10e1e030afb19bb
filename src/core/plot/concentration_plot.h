#pragma once
// The concentrations of a simulated network against time as data and texts:
// one line per species. The plotting module draws it.

#include <string>
#include <vector>

#include "core/plot/arrhenius_plot.h"

namespace korvan {

struct NetworkSimulation;

struct ConcentrationSeries {
  std::string name;               // the species
  std::vector<PlotPoint> points;  // t (s), c (M)
};

struct ConcentrationPlot {
  std::string title;      // "Concentrations: {network file}"
  std::string x_title;    // "t (s)"
  std::string y_title;    // "c (M)"
  bool log_time = false;  // a logarithmic time axis; every time is then above 0
  std::vector<ConcentrationSeries> series;
};

ConcentrationPlot concentration_plot(const NetworkSimulation& simulation);

// What hovering a point shows: "prodR: t = 1.20e+01 s, c = 3.402e-03 M".
std::string concentration_point_label(const std::string& species, double time_s, double concentration_molar);

}  // namespace korvan
