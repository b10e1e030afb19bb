#pragma once
// What the reader gathers from one ORCA job, each value with the number of
// the line it came from, before it goes into the job's Estructura.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/job/value.h"

namespace korvan {
class Estructura;
}

namespace korvan::orca {

struct Reading {
  double value = NaN;
  long long line = 0;
};

struct TextReading {
  std::string text;
  long long line = 0;
};

// One row of "CARTESIAN COORDINATES (A.U.)": the atom's mass (amu) and its
// position (bohr), as ORCA used them.
struct MassPoint {
  double mass_amu = 0;
  std::array<double, 3> position_bohr{};
};

// The block after "THERMOCHEMISTRY AT 298.15K"; the last block of the job wins.
struct ThermochemistryBlock {
  long long line = 0;  // the "THERMOCHEMISTRY AT" line
  std::optional<Reading> temperature_k;
  std::optional<Reading> pressure_atm;
  std::optional<Reading> total_mass_amu;
  std::optional<Reading> electronic_energy;
  std::optional<Reading> zero_point_energy;
  std::optional<Reading> total_correction;             // ZPE and thermal energy
  std::optional<Reading> thermal_enthalpy_correction;  // kT
  std::optional<Reading> total_enthalpy;
  std::optional<Reading> gibbs_free_energy;  // "Final Gibbs free enthalpy" or "... energy"
  std::optional<Reading> gibbs_minus_electronic;
  std::optional<Reading> symmetry_number;
  // ORCA computes the vibrational entropy with Grimme's quasi-RRHO unless
  // "Quasi RRHO ... False"; ORCA 6 prints its reference frequency ("Chem.Eur.J.
  // 2012 18 9955 using a reference frequency of 100.0 cm-1").
  bool quasi_rrho_off = false;
  std::optional<Reading> grimme_reference_cm1;
};

struct OrcaJob {
  std::optional<TextReading> keywords;  // the "!" lines of its input
  std::optional<TextReading> charge;
  std::optional<TextReading> multiplicity;
  std::optional<TextReading> final_energy;  // the last "FINAL SINGLE POINT ENERGY"
  std::optional<std::string> basis;         // "Your calculation utilizes the basis: def2-TZVP"
  bool optimisation = false;                // "* Geometry Optimization Run *"

  // The last "VIBRATIONAL FREQUENCIES" block: every mode that is not zero.
  std::optional<long long> frequency_block_line;
  std::vector<double> frequencies_cm;
  long long imaginary_count = 0;
  std::optional<Reading> first_imaginary;

  std::optional<ThermochemistryBlock> thermochemistry;
  int thermochemistry_blocks = 0;  // "THERMOCHEMISTRY AT" blocks; the last is `thermochemistry`
  // "Rotational constants in cm-1:" (the last line in the job), cm⁻¹.
  std::optional<std::array<double, 3>> rotational_constants_cm;

  // The last "ORBITAL ENERGIES" block.
  std::shared_ptr<Orbitales> orbitals;
  long long orbital_line = 0;

  // The last geometry: "CARTESIAN COORDINATES (ANGSTROEM)" and its (A.U.) twin.
  long long geometry_line = 0;
  std::vector<std::string> element_symbols;
  std::vector<std::array<double, 3>> positions_angstrom;
  std::vector<MassPoint> mass_points;

  std::optional<long long> normal_termination_line;
};

// Puts the job's values into the fields of `estructura` that Gaussian's
// lines fill, so that everything downstream reads an ORCA job as it reads a
// Gaussian one.
void fill_estructura(const OrcaJob& job, Estructura& estructura);

// The job ended normally, as the "****ORCA TERMINATED NORMALLY****" on line
// `line` says: of its own, or that of the compound run it is a step of.
void date_normal_termination(long long line, Estructura& estructura);

}  // namespace korvan::orca
