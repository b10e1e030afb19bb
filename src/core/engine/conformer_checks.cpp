#include "core/engine/conformer_checks.h"

#include <cmath>
#include <string>

#include "core/engine/engine_error.h"
#include "core/engine/single_point.h"
#include "core/format/number_format.h"
#include "core/job/estructura.h"
#include "core/job/job_composition.h"
#include "core/molecule/geometry_alignment.h"

namespace korvan {
namespace {

constexpr double DUPLICATE_FREE_ENERGY_HARTREE = 1e-5;
constexpr double DUPLICATE_ROTATIONAL_RELATIVE = 1e-3;
// Two masses of one formula agree to the rounding of their printed digits.
constexpr double SAME_MASS_AMU = 1e-3;
// A single point on the frequency job's geometry: its atoms within this RMS
// distance after alignment (an optimised geometry read back from a file
// carries some 1e-6 Å of rounding; a reoptimised one moves far more).
constexpr double SAME_GEOMETRY_RMS_ANGSTROM = 0.01;

std::string label(const JobSource& source) { return source.file + " job " + std::to_string(source.job_number); }

// What tells two molecules apart when both jobs print it: the charge, the
// formula of their geometries, else the atom count and mass of their
// frequency calculations. Empty when they agree.
std::string molecule_difference(const Estructura& a, const Estructura& b) {
  const std::optional<int> charge_a = job_charge(a), charge_b = job_charge(b);
  if (charge_a && charge_b && *charge_a != *charge_b)
    return "charges " + std::to_string(*charge_a) + " and " + std::to_string(*charge_b);
  const std::optional<std::string> formula_a = job_formula(a), formula_b = job_formula(b);
  if (formula_a && formula_b) return *formula_a == *formula_b ? std::string() : *formula_a + " and " + *formula_b;
  const std::optional<ThermoInput>& input_a = a.thermoInput.input();
  const std::optional<ThermoInput>& input_b = b.thermoInput.input();
  if (!input_a || !input_b) return {};
  if (input_a->atom_count && input_b->atom_count && *input_a->atom_count != *input_b->atom_count)
    return std::to_string(*input_a->atom_count) + " and " + std::to_string(*input_b->atom_count) + " atoms";
  if (input_a->mass_amu && input_b->mass_amu && std::fabs(*input_a->mass_amu - *input_b->mass_amu) > SAME_MASS_AMU)
    return "masses " + format_general6(*input_a->mass_amu) + " and " + format_general6(*input_b->mass_amu) + " amu";
  return {};
}

// The RMS distance of the two jobs' geometries when it exceeds the
// tolerance; none when they agree or either job printed none.
std::optional<double> geometry_distance(const Estructura& a, const Estructura& b) {
  if (!a.geometry || !b.geometry) return std::nullopt;
  const std::optional<double> rms = aligned_rms_angstrom(*a.geometry, *b.geometry);
  if (rms && *rms > SAME_GEOMETRY_RMS_ANGSTROM) return rms;
  return std::nullopt;
}

bool same_rotations(const Estructura& a, const Estructura& b) {
  const std::optional<ThermoInput>& input_a = a.thermoInput.input();
  const std::optional<ThermoInput>& input_b = b.thermoInput.input();
  if (!input_a || !input_b) return false;
  const std::vector<double>& rotations_a = input_a->rotational_temperatures_K;
  const std::vector<double>& rotations_b = input_b->rotational_temperatures_K;
  if (rotations_a.empty() || rotations_a.size() != rotations_b.size()) return false;
  for (std::size_t i = 0; i < rotations_a.size(); ++i)
    if (!(std::fabs(rotations_a[i] - rotations_b[i]) <= DUPLICATE_ROTATIONAL_RELATIVE * std::fabs(rotations_a[i])))
      return false;
  return true;
}

void check_role(const Role& role, const std::vector<ConformerSource>& conformers, SourceChecks& checks) {
  const std::string role_name(role.name);
  for (const ConformerSource& conformer : conformers) {
    if (conformer.single_point)
      if (const std::optional<std::string> mismatch = single_point_mismatch(conformer)) {
        checks.failure = CheckFailure{"Run error", role_name + ": " + *mismatch};
        return;
      }
    const std::string difference = molecule_difference(*conformers.front().frequency.job, *conformer.frequency.job);
    if (!difference.empty()) {
      checks.failure =
          CheckFailure{"Run error", role_name + ": the conformers " + label(conformers.front().frequency) + " and " +
                                        label(conformer.frequency) + " are not one molecule (" + difference + ")"};
      return;
    }
  }
  std::vector<double> free_energies;
  for (const ConformerSource& conformer : conformers) {
    try {
      free_energies.push_back(printed_conformer_energies(conformer).free_energy);
    } catch (const EngineError& error) {
      checks.failure = CheckFailure{"Run error", role_name + ": " + error.what()};
      return;
    }
  }
  for (std::size_t i = 0; i < conformers.size(); ++i)
    for (std::size_t j = i + 1; j < conformers.size(); ++j)
      if (std::fabs(free_energies[i] - free_energies[j]) <= DUPLICATE_FREE_ENERGY_HARTREE &&
          same_rotations(*conformers[i].frequency.job, *conformers[j].frequency.job))
        checks.notes.push_back(
            {"Duplicate conformers", role_name + ": " + label(conformers[i].frequency) + " and " +
                                         label(conformers[j].frequency) +
                                         " have G within 1e-5 Hartree and rotational constants within 0.1 %: "
                                         "probably one structure counted twice, which doubles its weight"});
}

}  // namespace

std::optional<std::string> single_point_mismatch(const ConformerSource& conformer) {
  const JobSource& single_point = *conformer.single_point;
  const std::string difference = molecule_difference(*conformer.frequency.job, *single_point.job);
  if (!difference.empty())
    return "the single point " + label(single_point) + " is not a job on the molecule of " +
           label(conformer.frequency) + " (" + difference + ")";
  if (const std::optional<double> rms = geometry_distance(*conformer.frequency.job, *single_point.job))
    return "the single point " + label(single_point) + " is on another geometry than " + label(conformer.frequency) +
           " (RMS " + format_fixed(*rms, 3) + " Å after alignment; the tolerance is 0.01 Å)";
  if (!single_point_energy(*single_point.job))
    return "the single point " + label(single_point) + " prints no final electronic energy";
  return std::nullopt;
}

SourceChecks check_species_sources(const SpeciesSources& sources) {
  SourceChecks checks;
  for (const Role& role : ROLES) {
    if (sources[role.slot()].empty()) continue;
    check_role(role, sources[role.slot()], checks);
    if (checks.failure) break;
  }
  return checks;
}

}  // namespace korvan
