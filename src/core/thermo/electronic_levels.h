#pragma once
// Electronic levels for the electronic partition function: a degeneracy and
// an energy in cm^-1 each. Without levels a species counts its multiplicity
// (one level of degeneracy 2S+1 at 0), as both programs do.

#include <optional>
#include <string_view>
#include <vector>

namespace korvan {

struct ElectronicLevel {
  double degeneracy = 1;  // g_J = 2J + 1
  double energy_cm1 = 0;
};

// The ground term's fine-structure levels of the atom of atomic number
// `atomic_number` in the spin multiplicity `multiplicity` (none when the
// table does not hold it, or holds a term of another multiplicity), with the
// energies measured from the degeneracy-weighted mean of the term's levels:
// the energy a calculation without spin-orbit coupling gives the term. So
// q_el = sum g_J exp(-(E_J - E_mean)/kT) includes the spin-orbit lowering of
// the ground level.
//
// Levels from the NIST Atomic Spectra Database (A. Kramida, Yu. Ralchenko,
// J. Reader and NIST ASD Team, NIST ASD version 5), ground terms of H, B, C,
// N, O, F, Al, Si, P, S, Cl, Ga, Ge, As, Se, Br and I; the values are listed
// at the table (electronic_levels.cpp).
std::optional<std::vector<ElectronicLevel>> spin_orbit_levels(int atomic_number, int multiplicity);

// "2:0,2:139.2": degeneracy:energy pairs, energies in cm^-1 from the lowest
// level given; none for any other text (a degeneracy that is not a positive
// number, an energy that is not finite, no pair).
std::optional<std::vector<ElectronicLevel>> read_levels(std::string_view text);

// q_el = sum g exp(-E/kT) and its terms at `temperature_K`: the entropy S/k
// and the thermal energy E/(kT) of the levels.
struct ElectronicTerms {
  double partition_function = 1;
  double entropy_over_k = 0;
  double energy_over_kT = 0;
};
ElectronicTerms electronic_terms(const std::vector<ElectronicLevel>& levels, double temperature_K);

}  // namespace korvan
