#include "core/transfer/marcus.h"

#include <cmath>
#include <limits>

#include "core/thermo/physical_constants.h"

namespace korvan {

double marcus_activation_free_energy(double reaction_free_energy, double reorganisation_energy) {
  if (!(reorganisation_energy > 0.0)) return std::numeric_limits<double>::quiet_NaN();
  const double shifted = 1.0 + reaction_free_energy / reorganisation_energy;
  return reorganisation_energy / 4.0 * shifted * shifted;
}

double four_point_reorganisation_energy(double vertical_energy_change, double reaction_free_energy) {
  return vertical_energy_change - reaction_free_energy;
}

double marcus_rate_constant(double activation_free_energy, double temperatureK) {
  return codata2018::BOLTZMANN_OVER_PLANCK_PER_S_K * temperatureK *
         std::exp(-activation_free_energy / (codata2018::GAS_CONSTANT_KCAL_PER_MOL_K * temperatureK));
}

bool in_inverted_region(double reaction_free_energy, double reorganisation_energy) {
  return -reaction_free_energy > reorganisation_energy;
}

}  // namespace korvan
