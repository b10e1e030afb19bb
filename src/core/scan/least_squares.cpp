#include "core/scan/least_squares.h"

#include <cmath>
#include <cstddef>

namespace korvan {
namespace {

double dot(const std::vector<double>& a, const std::vector<double>& b) {
  double sum = 0.0;
  for (std::size_t i = 0; i < a.size(); ++i) sum += a[i] * b[i];
  return sum;
}

}  // namespace

std::optional<std::vector<double>> least_squares(std::vector<std::vector<double>> columns,
                                                 const std::vector<double>& y) {
  const std::size_t p = columns.size();
  if (p == 0 || y.size() < p) return std::nullopt;

  // Q overwrites the columns; R is upper triangular, p x p.
  std::vector<std::vector<double>> R(p, std::vector<double>(p, 0.0));
  for (std::size_t k = 0; k < p; ++k) {
    const double original_norm = std::sqrt(dot(columns[k], columns[k]));
    for (std::size_t j = 0; j < k; ++j) {
      R[j][k] = dot(columns[j], columns[k]);
      for (std::size_t i = 0; i < y.size(); ++i) columns[k][i] -= R[j][k] * columns[j][i];
    }
    const double norm = std::sqrt(dot(columns[k], columns[k]));
    // What is left of the column after the others are taken out is rounding.
    if (!(norm > 1e-10 * original_norm)) return std::nullopt;
    R[k][k] = norm;
    for (double& q : columns[k]) q /= norm;
  }

  // Project y column by column (the modified form), then back-substitute.
  std::vector<double> residual = y;
  std::vector<double> qty(p);
  for (std::size_t k = 0; k < p; ++k) {
    qty[k] = dot(columns[k], residual);
    for (std::size_t i = 0; i < y.size(); ++i) residual[i] -= qty[k] * columns[k][i];
  }
  std::vector<double> b(p);
  for (std::size_t k = p; k-- > 0;) {
    double sum = qty[k];
    for (std::size_t j = k + 1; j < p; ++j) sum -= R[k][j] * b[j];
    b[k] = sum / R[k][k];
  }
  return b;
}

}  // namespace korvan
