#pragma once
// Physical constants of the thermochemistry engine, the rate fits and the ORCA
// reader's rotational temperatures: CODATA 2018
// (E. Tiesinga, P. J. Mohr, D. B. Newell, B. N. Taylor, Rev. Mod. Phys. 93,
// 025010 (2021)); h, k, N_A and c are exact in the 2019 SI. The Eckart
// calculator and the pathway engine keep the constants their results were
// defined with (core/ck, core/engine) and do not read these.

namespace korvan::codata2018 {

inline constexpr double PLANCK_J_S = 6.62607015e-34;
inline constexpr double BOLTZMANN_J_PER_K = 1.380649e-23;
inline constexpr double AVOGADRO_PER_MOL = 6.02214076e23;
inline constexpr double SPEED_OF_LIGHT_M_PER_S = 299792458.0;
inline constexpr double SPEED_OF_LIGHT_CM_PER_S = SPEED_OF_LIGHT_M_PER_S * 100.0;
inline constexpr double HARTREE_J = 4.3597447222071e-18;
inline constexpr double ATOMIC_MASS_UNIT_KG = 1.66053906660e-27;
inline constexpr double BOHR_RADIUS_M = 5.29177210903e-11;
inline constexpr double GAS_CONSTANT_J_PER_MOL_K = BOLTZMANN_J_PER_K * AVOGADRO_PER_MOL;
// Conventional, exact by definition.
inline constexpr double STANDARD_ATMOSPHERE_PA = 101325.0;
inline constexpr double THERMOCHEMICAL_CALORIE_J = 4.184;
inline constexpr double PI = 3.141592653589793238462643383279502884;

// Derived: the energies a Hartree and a kcal/mol per particle stand for.
inline constexpr double HARTREE_KCAL_PER_MOL = HARTREE_J * AVOGADRO_PER_MOL / (1000.0 * THERMOCHEMICAL_CALORIE_J);
// hc/k, the second radiation constant in cm K: a wavenumber in cm^-1 times
// this is the matching temperature in K.
inline constexpr double WAVENUMBER_CM_TO_KELVIN = PLANCK_J_S * SPEED_OF_LIGHT_CM_PER_S / BOLTZMANN_J_PER_K;
// h/k in K per GHz: a rotational constant in GHz times this is the rotational temperature.
inline constexpr double GIGAHERTZ_TO_KELVIN = PLANCK_J_S * 1e9 / BOLTZMANN_J_PER_K;
// R in kcal/(mol K) and k_B/h in 1/(s K): what the rate fits divide by.
inline constexpr double GAS_CONSTANT_KCAL_PER_MOL_K = GAS_CONSTANT_J_PER_MOL_K / (1000.0 * THERMOCHEMICAL_CALORIE_J);
inline constexpr double BOLTZMANN_OVER_PLANCK_PER_S_K = BOLTZMANN_J_PER_K / PLANCK_J_S;

}  // namespace korvan::codata2018
