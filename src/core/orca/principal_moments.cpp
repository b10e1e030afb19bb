#include "core/orca/principal_moments.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/thermo/physical_constants.h"

namespace korvan::orca {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// A moment below this share of the largest is the zero of a linear molecule
// (the printed coordinates carry six decimals).
constexpr double LINEAR_SHARE = 1e-8;

// The eigenvalues of a symmetric 3x3 matrix by cyclic Jacobi rotations
// (W. H. Press et al., Numerical Recipes, 3rd ed., section 11.1).
std::array<double, 3> eigenvalues(Matrix a) {
  for (int sweep = 0; sweep < 50; ++sweep) {
    const double off = std::abs(a[0][1]) + std::abs(a[0][2]) + std::abs(a[1][2]);
    const double scale = std::abs(a[0][0]) + std::abs(a[1][1]) + std::abs(a[2][2]);
    if (off <= 1e-15 * scale || off == 0.0) break;
    for (int p = 0; p < 2; ++p) {
      for (int q = p + 1; q < 3; ++q) {
        if (a[p][q] == 0.0) continue;
        const double theta = (a[q][q] - a[p][p]) / (2.0 * a[p][q]);
        const double t = std::copysign(1.0, theta) / (std::abs(theta) + std::sqrt(theta * theta + 1.0));
        const double c = 1.0 / std::sqrt(t * t + 1.0);
        const double s = t * c;
        for (int k = 0; k < 3; ++k) {  // A <- A J
          const double akp = a[k][p], akq = a[k][q];
          a[k][p] = c * akp - s * akq;
          a[k][q] = s * akp + c * akq;
        }
        for (int k = 0; k < 3; ++k) {  // A <- J^T A
          const double apk = a[p][k], aqk = a[q][k];
          a[p][k] = c * apk - s * aqk;
          a[q][k] = s * apk + c * aqk;
        }
      }
    }
  }
  return {a[0][0], a[1][1], a[2][2]};
}

}  // namespace

std::vector<double> rotational_temperatures_K(const std::vector<MassPoint>& atoms) {
  if (atoms.size() < 2) return {};
  // Only positive masses at finite places have a moment of inertia; a
  // damaged coordinate table (a negative mass, say) gives no temperatures,
  // so the thermochemistry says they are missing instead of using negative ones.
  for (const MassPoint& atom : atoms) {
    if (!(atom.mass_amu > 0) || !std::isfinite(atom.mass_amu)) return {};
    for (double coordinate : atom.position_bohr)
      if (!std::isfinite(coordinate)) return {};
  }
  double total = 0;
  std::array<double, 3> centre{};
  for (const MassPoint& atom : atoms) {
    total += atom.mass_amu;
    for (int i = 0; i < 3; ++i) centre[i] += atom.mass_amu * atom.position_bohr[i];
  }
  if (!(total > 0)) return {};
  for (double& coordinate : centre) coordinate /= total;

  Matrix inertia{};  // amu bohr^2
  for (const MassPoint& atom : atoms) {
    std::array<double, 3> r{};
    for (int i = 0; i < 3; ++i) r[i] = atom.position_bohr[i] - centre[i];
    const double r2 = r[0] * r[0] + r[1] * r[1] + r[2] * r[2];
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) inertia[i][j] += atom.mass_amu * ((i == j ? r2 : 0.0) - r[i] * r[j]);
  }
  std::array<double, 3> moments = eigenvalues(inertia);
  std::sort(moments.begin(), moments.end());
  if (!(moments[2] > 0)) return {};

  using namespace codata2018;
  const double si_per_amu_bohr2 = ATOMIC_MASS_UNIT_KG * BOHR_RADIUS_M * BOHR_RADIUS_M;
  const auto theta = [&](double moment) {
    return PLANCK_J_S * PLANCK_J_S / (8.0 * PI * PI * moment * si_per_amu_bohr2 * BOLTZMANN_J_PER_K);
  };
  if (moments[0] < LINEAR_SHARE * moments[2]) return {theta(0.5 * (moments[1] + moments[2]))};
  return {theta(moments[0]), theta(moments[1]), theta(moments[2])};
}

}  // namespace korvan::orca
