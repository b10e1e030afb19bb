#pragma once
// The runs of a session written as a reaction network, so that the steps a
// user ran one by one can be simulated together: one species statement for
// each distinct set of files (a species two runs share is one species), one
// transition state per run, and a step per run with its conditions.

#include <array>
#include <string>
#include <vector>

#include "core/engine/conformers.h"
#include "core/engine/pathway_run.h"
#include "core/engine/roles.h"
#include "core/engine/symmetry_choice.h"
#include "core/network/network_file.h"

namespace korvan {

class Ejecucion;

// What a run's step keeps of the run's conditions.
struct NetworkRunConditions {
  double temperatureK = 298.15;
  double degeneracy = 1.0;
  bool cage = false;
  bool diffusion = false;
  std::string solvent;
  double radius_1 = 0.0, radius_2 = 0.0, distance = 0.0;  // Å, with diffusion
  double viscosity = 0.0;                                 // Pa s, of the solvent "other"; 0 otherwise
  ConformerChoice conformers = ConformerChoice::ensemble;
  SymmetrySource symmetry = SymmetrySource::file;
  bool spin_orbit = false;
  ThermoSource thermo = ThermoSource::file;
};

struct NetworkRun {
  // Per role, the species' name as the user knows it (its file's base name)
  // and its files as full paths; a role without files holds no species.
  std::array<std::string, ROLE_COUNT> names;
  std::array<NetworkCalculations, ROLE_COUNT> files;
  NetworkRunConditions conditions;
};

// The conditions of a finished run and of the request that made it.
NetworkRunConditions network_run_conditions(const Ejecucion& record, const RunRequest& request);

// The network file's text: the first run's temperature, the species (those
// that no step forms start at 1 M, which the file's first lines say to set),
// the transition states and a step per run. Names are the given ones made
// into words (blanks and the file format's signs become _) and told apart by
// _2, _3 where different files share one.
std::string network_text_of_runs(const std::vector<NetworkRun>& runs);

}  // namespace korvan
