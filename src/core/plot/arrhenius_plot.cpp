#include "core/plot/arrhenius_plot.h"

#include <algorithm>
#include <cmath>

#include "core/format/number_format.h"
#include "core/kinetics/rate_units.h"
#include "core/report/scan_texts.h"
#include "core/report/terminal_text.h"
#include "core/thermo/physical_constants.h"

namespace korvan {

ArrheniusPlot arrhenius_plot(const ScanResult& result) {
  const std::string units = rate_units_symbol(result.reactant_count(), result.units);
  ArrheniusPlot plot;
  // A control character would leave an SVG that is not well-formed XML.
  plot.title = "Arrhenius plot: " + terminal_text(result.title);
  plot.x_title = "1000/T (K⁻¹)";
  plot.y_title = "ln(k / " + units + ")";
  plot.points_name = "computed k(T)";
  for (const ScanRow& row : result.rows) {
    if (!(std::isfinite(row.rate) && row.rate > 0)) continue;
    plot.points.push_back({1000.0 / row.temperature, std::log(row.rate)});
    plot.point_labels.push_back(scan_point_label(row.temperature, row.rate, result));
  }

  const auto& arrhenius = result.fits.arrhenius;
  if (!arrhenius.fit || plot.points.empty()) {
    plot.fit_name = "Arrhenius fit: none (" + arrhenius.reason + ")";
    return plot;
  }
  const ArrheniusFit& fit = *arrhenius.fit;
  plot.fit_name = "Arrhenius fit: A = " + format_sci2(fit.A) + " " + units + ", Ea = " + format_fixed(fit.Ea, 2) +
                  " kcal/mol, R² = " + format_fixed(fit.r2, 4);
  const auto [lowest, highest] = std::minmax_element(plot.points.begin(), plot.points.end(),
                                                     [](const PlotPoint& a, const PlotPoint& b) { return a.x < b.x; });
  // ln k = ln A - (Ea/R) (1/T) = ln A - (Ea / (1000 R)) x, with the fit's R.
  const double slope = -fit.Ea / (1000.0 * codata2018::GAS_CONSTANT_KCAL_PER_MOL_K);
  for (double x : {lowest->x, highest->x}) plot.fit_line.push_back({x, std::log(fit.A) + slope * x});
  return plot;
}

}  // namespace korvan
