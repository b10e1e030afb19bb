#include "core/engine/conformer_checks.h"

#include <cmath>
#include <string>

#include "core/engine/engine_error.h"
#include "core/engine/single_point.h"
#include "core/job/estructura.h"

namespace korvan {
namespace {

constexpr double DUPLICATE_FREE_ENERGY_HARTREE = 1e-5;
constexpr double DUPLICATE_ROTATIONAL_RELATIVE = 1e-3;
// Two masses of one formula agree to the rounding of their printed digits.
constexpr double SAME_MASS_AMU = 1e-3;

std::string label(const JobSource& source) { return source.file + " job " + std::to_string(source.job_number); }

std::string charge_text(const Estructura& job) {
  const std::optional<TextOrInt> charge = job.chargeMultiplicity.Charge();
  if (!charge) return {};
  if (const long long* number = std::get_if<long long>(&*charge)) return std::to_string(*number);
  return std::get<std::string>(*charge);
}

// What tells two molecules apart when both jobs print it: the charge, then
// the atom count and mass of a frequency calculation. Empty when they agree.
std::string molecule_difference(const Estructura& a, const Estructura& b) {
  const std::string charge_a = charge_text(a), charge_b = charge_text(b);
  if (!charge_a.empty() && !charge_b.empty() && charge_a != charge_b) return "charges " + charge_a + " and " + charge_b;
  const std::optional<ThermoInput>& input_a = a.thermoInput.input();
  const std::optional<ThermoInput>& input_b = b.thermoInput.input();
  if (!input_a || !input_b) return {};
  if (input_a->atom_count && input_b->atom_count && *input_a->atom_count != *input_b->atom_count)
    return std::to_string(*input_a->atom_count) + " and " + std::to_string(*input_b->atom_count) + " atoms";
  if (input_a->mass_amu && input_b->mass_amu && std::fabs(*input_a->mass_amu - *input_b->mass_amu) > SAME_MASS_AMU)
    return "masses " + std::to_string(*input_a->mass_amu) + " and " + std::to_string(*input_b->mass_amu) + " amu";
  return {};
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

std::optional<CheckFailure> check_single_point(const Role& role, const ConformerSource& conformer) {
  const JobSource& single_point = *conformer.single_point;
  const std::string role_name(role.name);
  const std::string difference = molecule_difference(*conformer.frequency.job, *single_point.job);
  if (!difference.empty())
    return CheckFailure{"Run error", role_name + ": the single point " + label(single_point) +
                                         " is not a job on the molecule of " + label(conformer.frequency) + " (" +
                                         difference + ")"};
  if (!single_point_energy(*single_point.job))
    return CheckFailure{"Run error",
                        role_name + ": the single point " + label(single_point) + " prints no final electronic energy"};
  return std::nullopt;
}

void check_role(const Role& role, const std::vector<ConformerSource>& conformers, SourceChecks& checks) {
  const std::string role_name(role.name);
  for (const ConformerSource& conformer : conformers) {
    if (conformer.single_point)
      if ((checks.failure = check_single_point(role, conformer))) return;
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
