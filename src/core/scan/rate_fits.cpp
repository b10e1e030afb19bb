#include "core/scan/rate_fits.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/scan/least_squares.h"
#include "core/thermo/physical_constants.h"

namespace korvan {
namespace {

// The fits describe the rate constants as a kinetics model uses them, with
// the exact gas constant and k_B/h, not the rounded ones of the pathway
// calculation: k = A exp(-Ea/(R T)) evaluated with CODATA R gives back the
// fitted k (with R = 0.001987 it would be off by exp(1e-4 Ea/(R T)), 3 % for
// Ea = 126 kcal/mol at 200 K).
constexpr double R_KCAL = codata2018::GAS_CONSTANT_KCAL_PER_MOL_K;
constexpr double KB_OVER_H = codata2018::BOLTZMANN_OVER_PLANCK_PER_S_K;

// The points a fit may use, in the logarithms it needs.
struct LogPoints {
  std::vector<double> inverse_T, log_T, log_k, rate, temperature;
  std::size_t distinct_temperatures = 0;
};

LogPoints usable(const std::vector<RatePoint>& points) {
  LogPoints out;
  std::set<double> distinct;
  for (const RatePoint& point : points) {
    if (!(std::isfinite(point.rate) && point.rate > 0)) continue;
    if (!(std::isfinite(point.temperatureK) && point.temperatureK > 0)) continue;
    out.inverse_T.push_back(1.0 / point.temperatureK);
    out.log_T.push_back(std::log(point.temperatureK));
    out.log_k.push_back(std::log(point.rate));
    out.rate.push_back(point.rate);
    out.temperature.push_back(point.temperatureK);
    distinct.insert(point.temperatureK);
  }
  out.distinct_temperatures = distinct.size();
  return out;
}

std::string too_few(std::size_t needed, std::size_t have) {
  return "needs " + std::to_string(needed) + " temperatures with a finite positive rate constant, has " +
         std::to_string(have);
}

// R^2 of the fitted logarithms, and the largest relative deviation of the
// fitted rate constants (k_fit = k exp(fitted - observed)).
struct Quality {
  double r2 = NaN;
  double max_rel_dev = NaN;
};

Quality quality(const std::vector<double>& observed, const std::vector<double>& fitted) {
  double mean = 0.0;
  for (double y : observed) mean += y;
  mean /= static_cast<double>(observed.size());
  double residual = 0.0, total = 0.0, worst = 0.0;
  for (std::size_t i = 0; i < observed.size(); ++i) {
    residual += (observed[i] - fitted[i]) * (observed[i] - fitted[i]);
    total += (observed[i] - mean) * (observed[i] - mean);
    worst = std::max(worst, std::fabs(std::expm1(fitted[i] - observed[i])));
  }
  // Every point alike: no variation to explain.
  return {total > 0 ? 1.0 - residual / total : NaN, worst};
}

// Fits y on [1, each of the columns]; none when they do not determine it.
std::optional<std::vector<double>> fit_line(const std::vector<std::vector<double>>& columns,
                                            const std::vector<double>& y, std::vector<double>& fitted) {
  std::vector<std::vector<double>> with_intercept{std::vector<double>(y.size(), 1.0)};
  with_intercept.insert(with_intercept.end(), columns.begin(), columns.end());
  std::optional<std::vector<double>> b = least_squares(with_intercept, y);
  if (!b) return b;
  fitted.assign(y.size(), 0.0);
  for (std::size_t i = 0; i < y.size(); ++i) {
    fitted[i] = (*b)[0];
    for (std::size_t j = 0; j < columns.size(); ++j) fitted[i] += (*b)[j + 1] * columns[j][i];
  }
  return b;
}

constexpr const char* UNDETERMINED = "the temperatures do not determine the fit";

FitOutcome<ArrheniusFit> arrhenius(const LogPoints& points) {
  if (points.distinct_temperatures < 2) return {std::nullopt, too_few(2, points.distinct_temperatures)};
  std::vector<double> fitted;
  const auto b = fit_line({points.inverse_T}, points.log_k, fitted);
  if (!b) return {std::nullopt, UNDETERMINED};
  const Quality q = quality(points.log_k, fitted);
  return {ArrheniusFit{std::exp((*b)[0]), -(*b)[1] * R_KCAL, q.r2, q.max_rel_dev}, ""};
}

FitOutcome<ModifiedArrheniusFit> modified_arrhenius(const LogPoints& points) {
  if (points.distinct_temperatures < 3) return {std::nullopt, too_few(3, points.distinct_temperatures)};
  std::vector<double> fitted;
  const auto b = fit_line({points.log_T, points.inverse_T}, points.log_k, fitted);
  if (!b) return {std::nullopt, UNDETERMINED};
  const Quality q = quality(points.log_k, fitted);
  return {ModifiedArrheniusFit{std::exp((*b)[0]), (*b)[1], -(*b)[2] * R_KCAL, q.r2, q.max_rel_dev}, ""};
}

// H. Eyring, J. Chem. Phys. 1935, 3, 107: k = (k_B T/h) exp(dS/R) exp(-dH/(R
// T)).
FitOutcome<EyringFit> eyring(const LogPoints& points) {
  if (points.distinct_temperatures < 2) return {std::nullopt, too_few(2, points.distinct_temperatures)};
  std::vector<double> log_k_over_T(points.log_k.size());
  for (std::size_t i = 0; i < log_k_over_T.size(); ++i) log_k_over_T[i] = points.log_k[i] - points.log_T[i];
  std::vector<double> fitted;
  const auto b = fit_line({points.inverse_T}, log_k_over_T, fitted);
  if (!b) return {std::nullopt, UNDETERMINED};
  const Quality q = quality(log_k_over_T, fitted);
  const double dS = ((*b)[0] - std::log(KB_OVER_H)) * R_KCAL * 1000.0;
  return {EyringFit{-(*b)[1] * R_KCAL, dS, q.r2, q.max_rel_dev}, ""};
}

}  // namespace

RateFits fit_rates(const std::vector<RatePoint>& points) {
  const LogPoints log_points = usable(points);
  return {arrhenius(log_points), modified_arrhenius(log_points), eyring(log_points)};
}

FitOutcome<ArrheniusFit> fit_arrhenius(const std::vector<RatePoint>& points) { return arrhenius(usable(points)); }

}  // namespace korvan
