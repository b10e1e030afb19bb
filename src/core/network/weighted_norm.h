#pragma once
// The weighted root-mean-square norm that CVODE takes of its error estimates
// and Newton corrections, ‖x‖ = sqrt(Σ (x_i w_i)² / n), several times a
// step. The serial vector's own sum waits on each addition before the next;
// four running sums, added at the end, do not, and make a large network's
// integration some 15 % faster (docs/performance.md). The result differs
// from the one-sum order only by rounding.

#include <cstddef>

namespace korvan {

// Σ (x_i w_i)² over n values.
double weighted_sum_of_squares(const double* x, const double* w, std::size_t n);

}  // namespace korvan
