#include "core/network/weighted_norm.h"

namespace korvan {

double weighted_sum_of_squares(const double* x, const double* w, std::size_t n) {
  double sums[4] = {0.0, 0.0, 0.0, 0.0};
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4)
    for (std::size_t lane = 0; lane < 4; ++lane) {
      const double term = x[i + lane] * w[i + lane];
      sums[lane] += term * term;
    }
  for (; i < n; ++i) {
    const double term = x[i] * w[i];
    sums[0] += term * term;
  }
  return (sums[0] + sums[1]) + (sums[2] + sums[3]);
}

}  // namespace korvan
