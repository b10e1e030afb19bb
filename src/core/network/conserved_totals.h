#pragma once
// The totals that a network's stoichiometry conserves: the weightings w of
// the species with w · ν = 0 for every reaction's net stoichiometry ν, so
// that w · c stays at its initial value however the reactions run.

#include <vector>

namespace korvan {

struct KineticModel;

// A basis of the conserved totals, one weighting of every species each,
// from the reduced row echelon form of the reactions' net stoichiometries:
// each free species q gives w_q = e_q - Σ_p R_p[q] e_p over the pivots p.
std::vector<std::vector<double>> conserved_totals(const KineticModel& model);

}  // namespace korvan
