#pragma once
// What a job gives the thermochemistry engine: the input its frequency
// calculation printed, or for a job of one atom without one (a single point
// or an optimisation of Cl, Br-, Xe) an input of translation and electronic
// terms alone, from its geometry, multiplicity and last energy, at 298.15 K
// and 1 atm unless asked otherwise; with the electronic levels the user chose.

#include <optional>
#include <vector>

#include "core/thermo/thermo_input.h"

namespace korvan {

class Estructura;

struct ElectronicChoice {
  // An atom of the spin-orbit table (electronic_levels.h) gets its ground
  // term's fine-structure levels.
  bool spin_orbit = false;
  // Levels given for the species, over the table's and the multiplicity.
  std::optional<std::vector<ElectronicLevel>> levels;
};

std::optional<ThermoInput> job_thermo_input(const Estructura& job, const ElectronicChoice& choice = {});

}  // namespace korvan
