#include "core/kinetics/reaction_equilibrium.h"

#include <cmath>

#include "core/engine/ejecucion.h"

namespace korvan {

double ReactionEquilibrium::constant_in(RateUnits units) const {
  return concentration_power_in(constant, delta_moles(), units);
}

double ReactionEquilibrium::reverse_rate_in(RateUnits units) const {
  return rate_in(reverse_rate, product_count, units);
}

std::string ReactionEquilibrium::constant_units(RateUnits units) const {
  return concentration_power_text(delta_moles(), units);
}

std::string ReactionEquilibrium::reverse_rate_units(RateUnits units) const {
  return rate_units_text(product_count, units);
}

ReactionEquilibrium reaction_equilibrium(double delta_g_kcal, double temperatureK, double rate, int reactant_count,
                                         int product_count) {
  ReactionEquilibrium equilibrium;
  equilibrium.reactant_count = reactant_count;
  equilibrium.product_count = product_count;
  const double minus_log_K = delta_g_kcal / (R_GAS_KCAL * temperatureK);
  equilibrium.constant = std::exp(-minus_log_K);
  // k/K; where K alone overflows or underflows, as exp(ln k + ΔG°/RT), which
  // is finite wherever k_rev is.
  const double K = equilibrium.constant;
  if (!std::isfinite(rate) || rate < 0)
    equilibrium.reverse_rate = NaN;
  else if (std::isfinite(K) && K > 0)
    equilibrium.reverse_rate = rate / K;
  else if (rate > 0)
    equilibrium.reverse_rate = std::exp(std::log(rate) + minus_log_K);
  else
    equilibrium.reverse_rate = 0.0;
  return equilibrium;
}

ReactionEquilibrium record_equilibrium(const Ejecucion& record) {
  if (record.reactant_count == 0) return {};
  // As the engine's ΔG° counts them: a product without a free energy is missing.
  const SpeciesSums& G = record.run_energies.G;
  const int product_count = species_count(G.P1, G.P2);
  return reaction_equilibrium(record.Greact, record.temp, record.rateCte, record.reactant_count, product_count);
}

}  // namespace korvan
