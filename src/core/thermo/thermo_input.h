#pragma once
// What one job's frequency calculation gives the thermochemistry engine, as
// the output file printed it. The Gaussian reader fills it from the job's
// last frequency calculation; a reader of another program fills the same
// fields (converting units with the helpers below where it prints others).

#include <cmath>
#include <optional>
#include <vector>

#include "core/thermo/electronic_levels.h"
#include "core/thermo/physical_constants.h"

namespace korvan {

struct ThermoInput {
  // Every harmonic wavenumber of the calculation, in cm^-1, unscaled, in the
  // printed order; an imaginary mode is negative. An atom has none.
  std::vector<double> frequencies_cm1;
  // The conditions the file's own thermochemistry used.
  std::optional<double> temperature_K;
  std::optional<double> pressure_atm;
  // The file printed no conditions (an atom's single point): the two above
  // are the programs' defaults.
  bool conditions_are_defaults = false;
  std::optional<double> mass_amu;  // of the whole molecule
  // Atoms in the molecule, when printed: one atom has no rotation.
  std::optional<int> atom_count;
  std::optional<int> symmetry_number;  // rotational, sigma
  // Rotational temperatures in K: none for an atom, one for a linear
  // molecule, three for a nonlinear one. A program that prints rotational
  // constants converts them with rotational_temperature_from_*.
  std::vector<double> rotational_temperatures_K;
  // The same rotations as rotational constants in GHz, when the file prints
  // them with more digits than the temperatures (Gaussian does: 0.12510 GHz
  // beside 0.00600 K). The engine then takes Theta = h B / k from them; a
  // reader that prints no such constants leaves this empty.
  std::vector<double> rotational_constants_GHz;
  std::optional<int> multiplicity;  // 2S+1
  // The electronic levels, when given (spin-orbit levels, --levels); empty:
  // one level of degeneracy `multiplicity`.
  std::vector<ElectronicLevel> electronic_levels;
  // The electronic energy (Hartree) that the file's thermochemistry added its
  // corrections to.
  std::optional<double> electronic_energy_hartree;
  // The file's own treatment of the low modes: set when its thermochemistry
  // took Grimme's quasi-RRHO entropy (ORCA does), to this reference
  // frequency nu_0 in cm^-1; none for harmonic (Gaussian).
  std::optional<double> grimme_entropy_reference_cm1;
  // The thermochemistry blocks the job printed (several temperatures or
  // isotopes); every value here, and the job's printed sums, are the last
  // block's.
  int thermochemistry_blocks = 0;
};

// A printed rotational symmetry number, when it is one: a whole number from 1
// to 1000 (those of real point groups are far below). Anything else is not
// taken, so that a stray number never reaches the engine (or, past the range
// of int, an undefined conversion).
inline std::optional<int> symmetry_number_of(double printed) {
  if (printed >= 1.0 && printed <= 1000.0 && printed == std::floor(printed)) return static_cast<int>(printed);
  return std::nullopt;
}

// Theta = h c B / k for a rotational constant B in cm^-1 (ORCA prints these).
constexpr double rotational_temperature_from_wavenumber_cm1(double constant_cm1) {
  return constant_cm1 * codata2018::WAVENUMBER_CM_TO_KELVIN;
}

// Theta = h B / k for a rotational constant B in GHz (Gaussian prints both).
constexpr double rotational_temperature_from_gigahertz(double constant_ghz) {
  return constant_ghz * codata2018::GIGAHERTZ_TO_KELVIN;
}

}  // namespace korvan
