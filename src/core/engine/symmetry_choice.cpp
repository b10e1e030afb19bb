#include "core/engine/symmetry_choice.h"

#include <charconv>
#include <cstdio>

#include "core/job/estructura.h"
#include "core/job/job_composition.h"
#include "core/text/trim.h"

namespace korvan {
namespace {

// Three significant figures: ×0.333, ×3, ×12, ×0.0833.
std::string factor_text(double factor) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3g", factor);
  return text;
}

}  // namespace

std::optional<SymmetrySource> symmetry_source_named(std::string_view name) {
  for (std::size_t i = 0; i < SYMMETRY_SOURCE_NAMES.size(); ++i)
    if (name == SYMMETRY_SOURCE_NAMES[i]) return static_cast<SymmetrySource>(i);
  return std::nullopt;
}

std::optional<int> read_symmetry_number(std::string_view text) {
  text = trim_blanks(text);
  if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  if (value < 1 || value > MAX_SYMMETRY_NUMBER) return std::nullopt;
  return value;
}

SpeciesSymmetry species_symmetry(const Estructura& job, const SymmetryChoice& choice, const Role& role) {
  SpeciesSymmetry symmetry;
  if (const std::optional<ThermoInput>& input = job.thermoInput.input()) symmetry.file = input->symmetry_number;
  symmetry.geometry = job_point_group(job);
  if (const std::optional<int>& given = choice.overrides[role.slot()])
    symmetry.used = given;
  else if (choice.source == SymmetrySource::geometry && symmetry.geometry)
    symmetry.used = symmetry.geometry->symmetry_number;
  else
    symmetry.used = symmetry.file;
  return symmetry;
}

ThermoInput with_symmetry_number(const ThermoInput& input, const Estructura& job, SymmetrySource source,
                                 std::optional<int> given) {
  ThermoInput chosen = input;
  if (given) {
    chosen.symmetry_number = given;
  } else if (source == SymmetrySource::geometry) {
    if (const std::optional<PointGroup> group = job_point_group(job)) chosen.symmetry_number = group->symmetry_number;
  }
  return chosen;
}

ThermoInput with_chosen_symmetry(const ThermoInput& input, const Estructura& job, const SymmetryChoice& choice,
                                 const Role& role) {
  return with_symmetry_number(input, job, choice.source, choice.overrides[role.slot()]);
}

PathwaySymmetry pathway_symmetry(const LoadedMap& species, const SymmetryChoice& choice) {
  PathwaySymmetry symmetry;
  for (const Role& role : ROLES)
    if (species[role.slot()]) symmetry[role.slot()] = species_symmetry(*species[role.slot()], choice, role);
  return symmetry;
}

std::optional<CheckFailure> symmetry_note(const PathwaySymmetry& symmetry) {
  std::string lines;
  for (const Role& role : ROLES) {
    const std::optional<SpeciesSymmetry>& species = symmetry[role.slot()];
    if (!species || !species->file || !species->geometry || !species->used) continue;
    const int file = *species->file;
    const int geometry = species->geometry->symmetry_number;
    if (file == geometry || *species->used != file) continue;
    // k goes as exp(-(G_TS - G_reactants) / RT) and G as + RT ln sigma.
    const bool product = role.index == RoleIndex::Product1 || role.index == RoleIndex::Product2;
    const double factor = role.is_transition_state() || product ? static_cast<double>(file) / geometry
                                                                : static_cast<double>(geometry) / file;
    if (!lines.empty()) lines += '\n';
    lines += std::string(role.name) + ": the file uses σ = " + std::to_string(file) + ", its geometry is " +
             species->geometry->name + " (σ = " + std::to_string(geometry) + "); --symmetry geometry changes " +
             (product ? "K" : "k") + " by ×" + factor_text(factor);
  }
  if (lines.empty()) return std::nullopt;
  return CheckFailure{"Symmetry numbers", lines};
}

}  // namespace korvan
