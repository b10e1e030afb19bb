#pragma once
// A reaction network as its file states it: species with their output files
// and initial concentrations, transition states, and the steps between them.
// One statement a line, `#` starts a comment:
//   temperature 298.15
//   species cat cat.log c0=1e-3
//   species subs subs_a.log subs_b.log spc=subs_a_sp.log spc=subs_b_sp.log
//   species Cl cl.log sigma=1 levels=4:0,2:882.352
//   ts TS1 ts1.log:2
//   step cat + subs -> TS1 -> prodR degeneracy=2 tunnelling=wigner
//   step prodR <=> prodS kf=1e-6 kr=2e-6

#include <cstddef>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/thermo/electronic_levels.h"

namespace korvan {

// A malformed network: "{file}: line {line}: {reason}" (no line for the whole file).
class NetworkError : public std::runtime_error {
 public:
  NetworkError(const std::string& file, std::size_t line, const std::string& reason);
  std::size_t line() const { return line_; }
  const std::string& reason() const { return reason_; }

 private:
  std::size_t line_;
  std::string reason_;
};

// An output file with the job to take from it: "ts1.log:2" is job 2 of
// ts1.log; none takes the file's last job, as a run does.
struct NetworkFile {
  std::string path;        // as written, or resolved against the network's folder when read from a file
  std::string job_digits;  // empty: the last job
};

// A species' or transition state's calculations, as a run takes them: one
// file per conformer (several make a Boltzmann ensemble) and, optionally, one
// single point per conformer whose electronic energy replaces the
// frequency job's.
// With the species' own choices of a run: its rotational symmetry number
// (sigma=, over the file's and the geometry's) and its electronic levels
// (levels=g:E,..., over the multiplicity and the spin-orbit table).
struct NetworkCalculations {
  std::vector<NetworkFile> files;
  std::vector<NetworkFile> single_points;  // none, or one per file
  std::optional<int> sigma;
  std::optional<std::vector<ElectronicLevel>> levels;
};

struct NetworkSpecies {
  std::string name;
  NetworkCalculations calculations;    // no files: a species of given constants only
  double initial_concentration = 0.0;  // M
  std::size_t line = 0;
};

struct NetworkTransitionState {
  std::string name;
  NetworkCalculations calculations;
  std::size_t line = 0;
};

// One `step` statement. Reactants and products are indices into the
// network's species, repeated for a coefficient above 1.
struct NetworkStep {
  std::size_t line = 0;
  std::vector<std::size_t> reactants;
  std::vector<std::size_t> products;
  std::optional<std::size_t> transition_state;  // index into the transition states
  bool reversible = false;                      // `<=>`
  double k_forward = 0.0;                       // given constants; 0 for a step through a transition state
  double k_reverse = 0.0;
  // The run's options of a step through a transition state, as written:
  // degeneracy, tunnelling, cage, diffusion, solvent, radius1, radius2,
  // distance, viscosity, symmetry, spin_orbit, conformers.
  std::map<std::string, std::string> options;
};

struct NetworkDefinition {
  std::string file_name;  // as given; named in every message
  std::optional<double> temperatureK;
  std::vector<NetworkSpecies> species;
  std::vector<NetworkTransitionState> transition_states;
  std::vector<NetworkStep> steps;
};

// The network of `text`; paths are kept as written. Throws NetworkError.
NetworkDefinition parse_network(std::string_view text, const std::string& file_name);

// Reads the file and resolves relative output paths against its folder.
// Throws NetworkError, also for a file that cannot be read.
NetworkDefinition read_network_file(const std::string& path);

// A whole word read as a decimal number ("1e-3", "0.1"), in any locale; none
// otherwise.
std::optional<double> number_of(const std::string& text);

// "A + B -> TS1 -> C", "A <=> B": a step as the texts show it.
std::string step_equation(const NetworkDefinition& network, const NetworkStep& step);

}  // namespace korvan
