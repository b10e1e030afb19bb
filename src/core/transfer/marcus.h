#pragma once
// Marcus theory of a single electron transfer (SET) between two species,
// as radical-scavenging kinetics uses it for the channel with no transition
// state on the surface. Energies in kcal/mol, temperatures in K.

namespace korvan {

// The Marcus activation free energy, ΔG‡ = (λ/4)(1 + ΔG°/λ)²
// (R. A. Marcus, J. Chem. Phys. 24 (1956) 966; Rev. Mod. Phys. 65 (1993) 599,
// the Nobel lecture, eq. 5). Defined for λ > 0; NaN otherwise.
double marcus_activation_free_energy(double reaction_free_energy, double reorganisation_energy);

// The reorganisation energy from Nelsen's four-point scheme, λ ≈ ΔE − ΔG°:
// ΔE the electronic energy of the products at the reactants' geometries
// (vertical) less that of the reactants, ΔG° the adiabatic free energy of
// reaction (S. F. Nelsen, S. C. Blackstock, Y. Kim, J. Am. Chem. Soc. 109
// (1987) 677), as the QM-ORSA protocol takes it for SET channels
// (A. Galano, J. R. Alvarez-Idaboy, J. Comput. Chem. 34 (2013) 2430).
double four_point_reorganisation_energy(double vertical_energy_change, double reaction_free_energy);

// The rate constant of the transfer, M^-1 s^-1: k = (k_B T / h) exp(−ΔG‡ / RT)
// with CODATA 2018 constants, the transition-state form the protocol uses
// for the Marcus barrier.
double marcus_rate_constant(double activation_free_energy, double temperatureK);

// The inverted region: −ΔG° > λ, where a more exergonic transfer is slower.
bool in_inverted_region(double reaction_free_energy, double reorganisation_energy);

}  // namespace korvan
