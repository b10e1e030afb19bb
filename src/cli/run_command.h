#pragma once
// `korvan-cli run`: one pathway, as the desktop program's "Data ok, Run"
// computes it, with the two result panels' texts on stdout.

#include <array>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/job_number.h"
#include "cli/picture_options.h"
#include "cli/species_loader.h"
#include "cli/treatment_options.h"
#include "core/engine/check_failure.h"
#include "core/engine/pathway_run.h"
#include "core/engine/roles.h"
#include "core/kinetics/rate_units.h"
#include "core/thermo/electronic_levels.h"

namespace CLI {
class App;
}

namespace korvan {

struct RunOptions {
  // In role order (core/engine/roles.h); an empty path is a species not given.
  std::array<std::string, ROLE_COUNT> files;
  std::array<std::optional<JobNumber>, ROLE_COUNT> jobs;  // 1-based
  // A species of several conformers: every file and job in the order given
  // (files and jobs above hold the first); empty for one file.
  std::array<std::vector<std::string>, ROLE_COUNT> conformer_files;
  std::array<std::vector<std::optional<JobNumber>>, ROLE_COUNT> conformer_jobs;
  // The single points, one per conformer in the same order, and their jobs.
  std::array<std::vector<std::string>, ROLE_COUNT> single_point_files;
  std::array<std::vector<std::optional<JobNumber>>, ROLE_COUNT> single_point_jobs;
  std::string conformers = "ensemble";  // or "lowest"
  std::string symmetry = "file";        // or "geometry": the symmetry numbers the species get
  // Per role, a symmetry number that wins over the file's and the geometry's.
  std::array<std::optional<int>, ROLE_COUNT> sigmas;
  bool spin_orbit = false;  // atoms of the built-in table get their spin-orbit levels
  // Per role, electronic levels over the multiplicity and the table.
  std::array<std::optional<std::vector<ElectronicLevel>>, ROLE_COUNT> levels;
  std::string thermo = "file";        // or "korvan": the species' energies from Korvan's thermochemistry
  std::optional<double> temperature;  // K, with --thermo korvan; none: the files'
  TreatmentOptions treatment;         // --scale, --qs, --qh, --cutoff with --thermo korvan
  std::string title = RunRequest{}.title;
  std::string degeneracy = RunRequest{}.degeneracy;  // read as the degeneracy box is
  bool cage = false;
  bool print_data = false;
  bool diffusion = false;
  // Read as the diffusion boxes are: a missing option is an empty box.
  std::string solvent;
  std::string radius_1;
  std::string radius_2;
  std::string distance;
  std::string viscosity;
  std::string units = "molar";    // or "molecule": the rate constants of the structured outputs
  std::string save;               // results file to write; empty for none
  std::string json;               // the run as JSON (core/report/run_json.h); empty for none
  std::string profile;            // energy-profile diagram to write (.png or .svg); empty for none
  bool profile_enthalpy = false;  // the diagram shows enthalpies instead of free energies
  PictureOptions picture;         // --profile-size, --dpi
  // Per role, what the diagram calls the species instead of its file's base
  // name; empty for the file's.
  std::array<std::string, ROLE_COUNT> names;
};

// Registers the options on the command; they are filled when it is parsed.
void add_run_options(CLI::App& command, RunOptions& options);

// --symmetry and --react1-sigma … --prod2-sigma.
void add_symmetry_options(CLI::App& command, RunOptions& options);
// --spin-orbit and --react1-levels … --prod2-levels.
void add_electronic_options(CLI::App& command, RunOptions& options);

// --thermo, --temperature and the treatment options of `run --thermo korvan`.
void add_thermo_source_options(CLI::App& command, RunOptions& options);
// "--temperature needs --thermo korvan" (or --scale, ...): a printed free
// energy holds only at its file's temperature and treatment.
std::optional<std::string> thermo_source_usage_error(const RunOptions& options);
// --units molar|molecule, as `run`, `scan` and `batch` take it; `outputs`
// says where in the help ("of --json").
void add_units_option(CLI::App& command, std::string& units, std::string_view outputs);
// The choice it was given (CLI11 checked the name).
RateUnits rate_units_option(const std::string& units);

// The species, job and condition flags of `run` (all but --save), for the
// commands that take a pathway as `run` does.
void add_pathway_options(CLI::App& command, RunOptions& options);

struct NamedPath;

// The usage error for an output that names a species file of the pathway or
// another output (cli/output_paths.h), found before anything is read.
std::optional<std::string> pathway_output_clash(const RunOptions& pathway, const std::vector<NamedPath>& outputs);

// A species of the options as one file per conformer, with their jobs and single points.
SpeciesInput species_input(const RunOptions& options, std::size_t slot);

// A job or single-point option given a count that does not match its files;
// none when every count matches.
std::optional<std::string> pathway_usage_error(const RunOptions& options);

// Reads one file of a species and picks its job (cli/species_loader.h): from
// disk for `run` and `scan` (load_species), from the files a batch has read
// for a table row.
using SpeciesReader = std::function<SpeciesPick(const Role& role, const std::string& file,
                                                const std::optional<JobNumber>& job, bool role_test)>;

// A pathway's run request as `run` builds it from its options; `batch`
// builds each row's from the row's cells turned into the same options.
struct PathwayLoad {
  RunRequest request;
  std::array<std::string, ROLE_COUNT> file_labels;  // the files' names, as the input summary shows them
  std::vector<std::string> notes;                   // in the order the species were read
  std::optional<CheckFailure> failure;              // the first species that failed; the rest are not read
};

// Loads and role-tests each given species in role order through `read`,
// then takes the conditions from the options.
PathwayLoad load_pathway_request(const RunOptions& options, const SpeciesReader& read);

// load_pathway_request from disk, printing each note and, on failure, its box
// on `err`. False when a species failed. `load`, when given, keeps the
// notes and the failure too.
bool load_pathway(const RunOptions& options, RunRequest& request, std::array<std::string, ROLE_COUNT>& file_labels,
                  std::ostream& err, PathwayLoad* load = nullptr);

// Runs the pathway; gives the exit code: 0 done (a negative barrier only
// warns), 1 a failed read, check, run or save, 2 a diagram file name that
// is neither .png nor .svg, or an output that names one of the input files
// (found before anything is read).
int execute_run(const RunOptions& options, std::ostream& out, std::ostream& err);

}  // namespace korvan
