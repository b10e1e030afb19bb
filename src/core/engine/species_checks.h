#pragma once
// The role test of a species and the checks of the run command, as pure
// functions: a pass, or the title and text of the error box to show.

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/check_failure.h"
#include "core/engine/roles.h"

namespace korvan {

class Estructura;

// G, ZPE, H and T all found.
bool thermo_ok(const Estructura& estructura);
// The true count: multFreqs when found, else 1 for a negative frecNeg, else 0.
long long imag_count(const Estructura& estructura);
// None when the structure passes the test of its role: one imaginary
// frequency for the transition state, none for the others.
std::optional<CheckFailure> check_loaded(const Role& role, const Estructura& estructura);
// The same for a run of Korvan's own thermochemistry, which needs the job's
// frequencies (or an atom's geometry and multiplicity), not its printed sums.
std::optional<CheckFailure> check_loaded_for_own_thermochemistry(const Role& role, const Estructura& estructura);

// The title of the window's box that shows termination_note.
inline constexpr std::string_view INCOMPLETE_JOB_TITLE = "Incomplete job";

// "{where}: job {job_number} did not terminate normally; its values may be
// incomplete" for a job without its program's normal-termination line (a run
// that stopped, or a file still being written); none for one with it.
// `where` names the species: "Transition state: ts.log", or the file alone.
std::optional<std::string> termination_note(std::string_view where, std::size_t job_number,
                                            const Estructura& estructura);

// "{where}: job {job_number} holds {K} thermochemistry blocks; its values are
// the last one's" for a job that printed several (several temperatures,
// Freq=ReadIso); none otherwise.
std::optional<std::string> thermochemistry_blocks_note(std::string_view where, std::size_t job_number,
                                                       const Estructura& estructura);
inline constexpr std::string_view SEVERAL_BLOCKS_TITLE = "Several thermochemistry blocks";

// Both notes above that apply to the job, each with its box's title.
std::vector<CheckFailure> job_notes(std::string_view where, std::size_t job_number, const Estructura& estructura);

// The box for a file in which no job starts (a text that is no
// quantum-chemistry output, or an empty file): "Read error".
CheckFailure no_job_failure(std::string_view file_name);

// The five slots' chosen structures in role order (null for an empty slot).
using LoadedMap = std::array<std::shared_ptr<const Estructura>, ROLE_COUNT>;
// The role whose job's temperature a run takes for every species: Product-1,
// else the transition state (as Ejecucion takes it); none when neither is loaded.
std::optional<RoleIndex> run_temperature_role(const LoadedMap& loaded);

// "Missing data" for the first missing role, or none.
std::optional<CheckFailure> assert_minimum_loaded(const LoadedMap& loaded);

// A positive number from a box's text; on failure appends "{label} (empty)",
// "{label} (not a number)" or "{label} (must be > 0)" to errors.
std::optional<double> require_pos_float(std::string_view text, std::string_view label,
                                        std::vector<std::string>& errors);

// The degeneracy box: a finite number greater than 0, blanks around allowed;
// none for anything else (a negative degeneracy gave a negative rate constant).
std::optional<double> read_degeneracy(std::string_view text);
CheckFailure invalid_degeneracy();  // "Invalid degeneracy": not a number
// The box for a degeneracy text that read_degeneracy refuses: "must be a
// number", or "must be greater than 0" for a number that is not; none for a
// valid one.
std::optional<CheckFailure> degeneracy_failure(std::string_view text);

// The diffusion boxes as typed.
struct DiffusionBoxes {
  std::string solvent;
  std::string radius_1;
  std::string radius_2;
  std::string distance;
  std::string viscosity;
};

enum class DiffusionBox { Radius1, Radius2, Distance, Viscosity };

struct DiffusionReading {
  double radius_1 = 0.0;
  double radius_2 = 0.0;
  double distance = 0.0;
  double visc_custom =
      std::numeric_limits<double>::quiet_NaN();  // NaN unless the solvent is "other" and the box is valid
  std::vector<DiffusionBox> invalid;             // the boxes to flash, in reading order
  std::optional<CheckFailure> failure;           // "Missing/invalid diffusion data"
};

// Reads the boxes when diffusion is on: every bad box is listed at once.
DiffusionReading read_diffusion_inputs(const DiffusionBoxes& boxes);

}  // namespace korvan
