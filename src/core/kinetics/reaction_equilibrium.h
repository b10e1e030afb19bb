#pragma once
// The equilibrium constant of a step and its reverse rate constant.
//
// K = exp(-ΔG°/(R T)), ΔG° the free energy of reaction for the 1 M standard
// state, so K is in M^Δn with Δn = products - reactants: M⁻¹ for A + B → C,
// M for A → B + C, a number for as many products as reactants. The reverse
// rate constant follows from detailed balance, k_rev = k/K, in
// M^(1-p) s⁻¹ for p products: A + B → C gives k in M⁻¹ s⁻¹, K in M⁻¹ and
// k_rev in s⁻¹. k is the rate constant the run gives (after the diffusion
// limit when it applies), so k_rev is that of the same elementary step run
// backwards through the same transition state. R is the engine's (R_GAS_KCAL),
// the one ΔG° and k were computed with, so k/K is the rate of the products
// over the same barrier, ΔG‡ - ΔG°.

#include "core/job/value.h"
#include "core/kinetics/rate_units.h"

namespace korvan {

class Ejecucion;

struct ReactionEquilibrium {
  double constant = NaN;      // K, in M^delta_moles()
  double reverse_rate = NaN;  // k/K, in M^(1 - product_count) s^-1
  int reactant_count = 0;     // 0: no equilibrium (a run that did not finish)
  int product_count = 0;

  int delta_moles() const { return product_count - reactant_count; }
  // K and k_rev in `units` (molecule: K in (molecule cm^-3)^Δn).
  double constant_in(RateUnits units) const;
  double reverse_rate_in(RateUnits units) const;
  // "M-1", "1", "cm3 molecule-1" ...; "s-1", "M-1 s-1" ...
  std::string constant_units(RateUnits units) const;
  std::string reverse_rate_units(RateUnits units) const;
};

// From ΔG° (kcal/mol, 1 M), the temperature (K) and the forward rate
// constant (M^(1-n) s^-1; NaN for none, which leaves k_rev NaN).
ReactionEquilibrium reaction_equilibrium(double delta_g_kcal, double temperatureK, double rate, int reactant_count,
                                         int product_count);

// Of a record's last run: its ΔG°, temperature and final rate constant, and
// the products that count in its ΔG° (a product without a free energy does
// not); reactant_count 0 for a record not run.
ReactionEquilibrium record_equilibrium(const Ejecucion& record);

}  // namespace korvan
