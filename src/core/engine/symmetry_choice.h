#pragma once
// Which rotational symmetry number a run gives each species: the file's (the
// one its program printed and put into the printed free energy), the one of
// the point group of its geometry, or one the user gives. A printed G is then
// corrected by R T ln(sigma_used / sigma_file): the rotational free energy
// is -R T ln q_rot and q_rot is proportional to 1 / sigma.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/engine/check_failure.h"
#include "core/engine/roles.h"
#include "core/engine/species_checks.h"
#include "core/molecule/point_group.h"
#include "core/thermo/thermo_input.h"

namespace korvan {

class Estructura;

enum class SymmetrySource { file, geometry };
// The sources' names in the enum's order, as options and cells give them.
inline constexpr std::array<std::string_view, 2> SYMMETRY_SOURCE_NAMES = {"file", "geometry"};

// "file" or "geometry"; none for any other text.
std::optional<SymmetrySource> symmetry_source_named(std::string_view name);

struct SymmetryChoice {
  SymmetrySource source = SymmetrySource::file;
  // Per role, a sigma that wins over both; none to follow `source`.
  std::array<std::optional<int>, ROLE_COUNT> overrides;
};

// The largest sigma taken from a user: far above Ih's 60.
inline constexpr int MAX_SYMMETRY_NUMBER = 1000;

// A sigma as a user types it: a whole number from 1 to MAX_SYMMETRY_NUMBER.
std::optional<int> read_symmetry_number(std::string_view text);

struct SpeciesSymmetry {
  std::optional<int> file;             // as printed; none without a frequency job
  std::optional<PointGroup> geometry;  // none without a geometry
  std::optional<int> used;             // none when neither gives one
  // sigma_used / sigma_file, 1 when either is not known.
  double ratio() const { return file && used ? static_cast<double>(*used) / *file : 1.0; }
};

// The symmetry numbers of one job under `choice`, for the species of role `role`.
SpeciesSymmetry species_symmetry(const Estructura& job, const SymmetryChoice& choice, const Role& role);

// The job's thermochemistry input with the symmetry number `given`, else its
// geometry's for SymmetrySource::geometry; the input as printed otherwise.
ThermoInput with_symmetry_number(const ThermoInput& input, const Estructura& job, SymmetrySource source,
                                 std::optional<int> given);
// The same with what `choice` gives the species of role `role`.
ThermoInput with_chosen_symmetry(const ThermoInput& input, const Estructura& job, const SymmetryChoice& choice,
                                 const Role& role);

// Per role, none for an empty slot.
using PathwaySymmetry = std::array<std::optional<SpeciesSymmetry>, ROLE_COUNT>;
PathwaySymmetry pathway_symmetry(const LoadedMap& species, const SymmetryChoice& choice);

// "Symmetry numbers": one line per species whose file's sigma differs from
// its geometry's while the run uses the file's, "Transition state: the file
// uses σ = 1, its geometry is C3v (σ = 3); --symmetry geometry changes k by
// ×0.333" (a product's changes K instead of k); none when there is no such
// species.
std::optional<CheckFailure> symmetry_note(const PathwaySymmetry& symmetry);

}  // namespace korvan
