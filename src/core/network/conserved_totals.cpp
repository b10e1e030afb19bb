#include "core/network/conserved_totals.h"

#include <cmath>
#include <cstddef>

#include "core/network/kinetic_model.h"

namespace korvan {
namespace {

// Stoichiometric coefficients are small integers; what elimination leaves
// below this is rounding.
constexpr double ZERO = 1e-9;

}  // namespace

std::vector<std::vector<double>> conserved_totals(const KineticModel& model) {
  const std::size_t n = model.species_names.size();
  std::vector<std::vector<double>> rows;         // reduced rows of the reactions' span
  std::vector<std::ptrdiff_t> pivot_row(n, -1);  // the row whose pivot is that species
  std::vector<std::size_t> pivot_of;             // each row's pivot species
  std::vector<double> vector(n);
  for (const ElementaryReaction& reaction : model.reactions) {
    std::fill(vector.begin(), vector.end(), 0.0);
    for (std::size_t i : reaction.products) vector[i] += 1.0;
    for (std::size_t i : reaction.reactants) vector[i] -= 1.0;
    // Rows are fully reduced, so one pass over the pivots this vector touches clears them all.
    for (std::size_t i = 0; i < n; ++i) {
      if (pivot_row[i] < 0 || std::fabs(vector[i]) < ZERO) continue;
      const std::vector<double>& row = rows[static_cast<std::size_t>(pivot_row[i])];
      const double factor = vector[i];
      for (std::size_t j = 0; j < n; ++j) vector[j] -= factor * row[j];
    }
    std::size_t pivot = n;
    for (std::size_t i = 0; i < n && pivot == n; ++i)
      if (std::fabs(vector[i]) >= ZERO) pivot = i;
    if (pivot == n) continue;  // a combination of earlier reactions
    const double scale = vector[pivot];
    for (double& value : vector) value = std::fabs(value) < ZERO ? 0.0 : value / scale;
    for (std::vector<double>& row : rows) {
      const double factor = row[pivot];
      if (factor == 0.0) continue;
      for (std::size_t j = 0; j < n; ++j) row[j] -= factor * vector[j];
      row[pivot] = 0.0;
    }
    pivot_row[pivot] = static_cast<std::ptrdiff_t>(rows.size());
    pivot_of.push_back(pivot);
    rows.push_back(vector);
  }
  std::vector<std::vector<double>> totals;
  for (std::size_t q = 0; q < n; ++q) {
    if (pivot_row[q] >= 0) continue;
    std::vector<double> weights(n, 0.0);
    weights[q] = 1.0;
    for (std::size_t r = 0; r < rows.size(); ++r) weights[pivot_of[r]] = -rows[r][q];
    totals.push_back(std::move(weights));
  }
  return totals;
}

}  // namespace korvan
