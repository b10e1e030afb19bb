#pragma once
// `korvan-cli thermo FILE`: Korvan's own thermochemistry of every job with a
// frequency calculation, at any temperature, pressure or concentration, with
// scaled frequencies and quasi-harmonic treatments.

#include <iosfwd>
#include <optional>
#include <string>

#include "cli/job_number.h"
#include "cli/treatment_options.h"
#include "core/thermo/electronic_levels.h"

namespace CLI {
class App;
}

namespace korvan {

struct ThermoOptions {
  std::string file;
  std::optional<JobNumber> job;               // 1-based, as run reads --ts-job; none: every job
  std::optional<double> temperature;          // K; none: each job's own
  std::optional<double> pressure;             // atm; none: 1
  std::optional<double> concentration;        // mol/L; replaces the pressure
  TreatmentOptions treatment;                 // --scale, --qs, --qh, --cutoff
  std::string single_point;                   // --spc: its electronic energy replaces the job's; empty for none
  std::optional<JobNumber> single_point_job;  // --spc-job; none: its last job
  std::string symmetry = "file";              // or "geometry": the rotational symmetry number of each job
  std::optional<int> sigma;                   // --sigma: over both
  bool spin_orbit = false;                    // atoms of the table get their spin-orbit levels
  std::optional<std::vector<ElectronicLevel>> levels;  // --levels, for every job
  bool json = false;
};

// Registers the options on the command; they are filled when it is parsed.
void add_thermo_options(CLI::App& command, ThermoOptions& options);

// Prints the table or the JSON; gives the exit code: 0 done, 1 a failed read,
// no such job, no job with frequencies or none that gives a thermochemistry,
// 2 a bad option value, or a single point that cannot stand for the job (with
// several frequency jobs and no --job, of another molecule or geometry).
int execute_thermo(const ThermoOptions& options, std::ostream& out, std::ostream& err);

}  // namespace korvan
