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

namespace korvan {

class Estructura;

struct CheckFailure {
  std::string title;
  std::string text;
  friend bool operator==(const CheckFailure&, const CheckFailure&) = default;
};

// Role names: "React-1", "React-2", "Transition state", "Product-1", "Product-2".
inline constexpr std::array<std::string_view, 5> ROLE_NAMES = {"React-1", "React-2", "Transition state", "Product-1",
                                                               "Product-2"};

// G, ZPE, H and T all found.
bool _thermo_ok(const Estructura& estructura);
// The true count: multFreqs when found, else 1 for a negative frecNeg, else 0.
long long _imag_count(const Estructura& estructura);
// None when the structure passes the test of its role.
std::optional<CheckFailure> _check_loaded(std::string_view role, const Estructura& estructura);

// The box for a file in which no job starts (a text that is no
// quantum-chemistry output, or an empty file): "Read error".
CheckFailure no_job_failure(std::string_view file_name);

// The five slots' chosen structures in role order (null for an empty slot).
using LoadedMap = std::array<std::shared_ptr<const Estructura>, 5>;
// "Missing data" for the first missing role, or none.
std::optional<CheckFailure> _assert_minimum_loaded(const LoadedMap& loaded);

// A positive number from a box's text; on failure appends "{label} (empty)",
// "{label} (not a number)" or "{label} (must be > 0)" to errors.
std::optional<double> _require_pos_float(std::string_view text, std::string_view label,
                                         std::vector<std::string>& errors);

// A finite decimal number with optional surrounding blanks; none otherwise.
std::optional<double> parse_number_box(std::string_view text);

// The degeneracy box: blanks around allowed, empty means 0; none for anything
// else that is not a number.
std::optional<double> read_degeneracy(std::string_view text);
CheckFailure invalid_degeneracy();  // "Invalid degeneracy"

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
  double visc_custom = std::numeric_limits<double>::quiet_NaN();  // NaN unless the solvent is "other" and the box is valid
  std::vector<DiffusionBox> invalid;     // the boxes to flash, in reading order
  std::optional<CheckFailure> failure;   // "Missing/invalid diffusion data"
};

// Reads the boxes when diffusion is on: every bad box is listed at once.
DiffusionReading read_diffusion_inputs(const DiffusionBoxes& boxes);

}  // namespace korvan
