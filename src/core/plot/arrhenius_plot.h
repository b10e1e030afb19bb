#pragma once
// The Arrhenius plot of a scan as data and texts: ln k against 1000/T, the
// computed points and the Arrhenius fit line. The plotting module draws it.

#include <string>
#include <vector>

#include "core/scan/scan_result.h"

namespace korvan {

struct PlotPoint {
  double x = 0.0;
  double y = 0.0;
};

struct ArrheniusPlot {
  std::string title;                      // "Arrhenius plot: {scan title}"
  std::string x_title;                    // "1000/T (K⁻¹)"
  std::string y_title;                    // "ln(k / M⁻¹ s⁻¹)"
  std::string points_name;                // the points' legend entry
  std::vector<PlotPoint> points;          // the rows with a finite positive k, in row order
  std::vector<std::string> point_labels;  // one per point: its T and k
  std::string fit_name;                   // the fit line's legend entry, with its parameters
  std::vector<PlotPoint> fit_line;        // its two ends over the points' range; empty without a fit
};

ArrheniusPlot arrhenius_plot(const ScanResult& result);

}  // namespace korvan
