#pragma once
// The run command without its widgets: checks, record, run, outcome. The
// desktop program, `korvan-cli run` and `korvan-cli batch` all go through it.

#include <optional>
#include <string>

#include "core/engine/ejecucion.h"
#include "core/engine/species_checks.h"
#include "core/job/job_thermo_input.h"
#include "core/thermo/treatment_choice.h"

namespace korvan {

// Where a run's free energies, enthalpies and E+ZPE come from: the sums the
// files print, or Korvan's own thermochemistry of each species.
enum class ThermoSource { file, korvan };
// The sources' names in the enum's order, as options and cells give them.
inline constexpr std::array<std::string_view, 2> THERMO_SOURCE_NAMES = {"file", "korvan"};
// "file" or "korvan"; none for any other text.
std::optional<ThermoSource> thermo_source_named(std::string_view name);

struct RunRequest {
  std::string title = "Title";
  LoadedMap species;  // role order; null for an empty slot
  // Per role, its conformers and single points; all empty for one job per
  // species (then species holds them). species[i] is the first conformer.
  SpeciesSources sources;
  ConformerChoice conformer_choice = ConformerChoice::ensemble;
  bool cage_efects = false;
  bool diffusion = false;
  bool print_data = false;
  DiffusionBoxes diffusion_boxes;  // read only when diffusion is on; solvent always passed
  std::string degeneracy = "1";
  // The symmetry numbers the run gives the species; by default the files'.
  SymmetryChoice symmetry;
  // Per role, the electronic levels (--spin-orbit for the table's atoms,
  // --react1-levels ...); by default each file's multiplicity.
  std::array<ElectronicChoice, ROLE_COUNT> electronic;
  ThermoSource thermo = ThermoSource::file;
  // With ThermoSource::korvan: the parts of the vibrations' treatment chosen
  // over each file's own, and the temperature (none: the one a run of the
  // files' sums takes).
  TreatmentChoice treatment;
  std::optional<double> temperature_K;
};

struct RunOutcome {
  // The finished record; none when a check or the run failed.
  std::optional<Ejecucion> record;
  // The error box of the first failed step, in the command's order: minimum
  // check ("Missing data"), diffusion ("Missing/invalid diffusion data"),
  // degeneracy ("Invalid degeneracy"), run ("TST not applicable", "Run error").
  std::optional<CheckFailure> failure;
  // Diffusion boxes to flash when the diffusion check failed.
  std::vector<DiffusionBox> invalid_boxes;
  // "Negative free-energy barrier" for a record with warn_negative_Gact.
  std::optional<CheckFailure> warning;
  // "Mixed programs" or "Mixed levels of theory" for a finished run whose
  // species come from different programs or levels (an information box).
  std::optional<CheckFailure> note;
  // "Duplicate conformers" notes, one per pair.
  std::vector<CheckFailure> conformer_notes;
  // Further information boxes of a finished run, after note: the symmetry
  // numbers, the products' balance, cage effects in the gas phase, deep
  // tunnelling.
  std::vector<CheckFailure> notes;
};

RunOutcome perform_run(const RunRequest& request);

// The command's checks and the record they allow, not yet run: what a run and
// a temperature scan share. record is none exactly when failure is set.
struct PreparedRun {
  std::optional<Ejecucion> record;
  std::optional<CheckFailure> failure;
  std::vector<DiffusionBox> invalid_boxes;
  std::vector<CheckFailure> conformer_notes;
  // The notes of the request itself: the products' balance and cage effects
  // in the gas phase.
  std::vector<CheckFailure> notes;
};
PreparedRun prepare_run(const RunRequest& request);

// Whether the diffusion limit applies to `request`: asked for, and a step of
// two reactants (a unimolecular rate constant has no encounter to limit).
bool diffusion_applies(const RunRequest& request);
// "Diffusion not applied": diffusion asked for a step of one reactant.
CheckFailure unimolecular_diffusion_note();

// The box of a run that failed with `error`: "TST not applicable" for an
// exception_tunnel, else "Run error" with its message.
CheckFailure run_failure(const std::exception& error);
// "Negative free-energy barrier".
CheckFailure negative_barrier_warning();
// "Deep tunnelling" for a record whose kappa is above 100, where a
// one-dimensional Eckart barrier no longer describes the tunnelling; none
// otherwise.
std::optional<CheckFailure> deep_tunnelling_note(const Ejecucion& record);

}  // namespace korvan
