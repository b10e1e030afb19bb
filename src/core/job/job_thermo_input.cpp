#include "core/job/job_thermo_input.h"

#include "core/job/estructura.h"
#include "core/job/job_composition.h"
#include "core/molecule/elements.h"
#include "core/text/decimal_number.h"

namespace korvan {
namespace {

std::optional<int> multiplicity_of(const Estructura& job) {
  const std::optional<TextOrInt> multiplicity = job.chargeMultiplicity.Multiplicity();
  if (!multiplicity) return std::nullopt;
  if (const long long* number = std::get_if<long long>(&*multiplicity))
    return *number >= 1 && *number <= 1000 ? std::optional<int>(static_cast<int>(*number)) : std::nullopt;
  const std::optional<double> value = parse_decimal_number(std::get<std::string>(*multiplicity));
  if (!value || *value < 1 || *value > 1000 || *value != static_cast<int>(*value)) return std::nullopt;
  return static_cast<int>(*value);
}

// An atom's input from its geometry, charge line and last energy.
std::optional<ThermoInput> atom_input(const Estructura& job) {
  if (!job.geometry || job.geometry->atoms.size() != 1) return std::nullopt;
  ThermoInput input;
  input.atom_count = 1;
  input.symmetry_number = 1;
  input.mass_amu = most_abundant_isotope_mass_amu(job.geometry->atoms.front().atomic_number);
  input.multiplicity = multiplicity_of(job);
  // The conditions both programs' thermochemistry takes by default.
  input.temperature_K = 298.15;
  input.pressure_atm = 1.0;
  input.conditions_are_defaults = true;
  if (const std::string* energy = std::get_if<std::string>(&job.scf.getValue()))
    input.electronic_energy_hartree = parse_decimal_number(*energy);
  return input;
}

}  // namespace

std::optional<ThermoInput> job_thermo_input(const Estructura& job, const ElectronicChoice& choice) {
  std::optional<ThermoInput> input = job.thermoInput.input();
  if (!input) input = atom_input(job);
  if (!input) return std::nullopt;
  if (choice.levels) {
    input->electronic_levels = *choice.levels;
  } else if (choice.spin_orbit && job.geometry && job.geometry->atoms.size() == 1 && input->multiplicity) {
    if (std::optional<std::vector<ElectronicLevel>> levels =
            spin_orbit_levels(job.geometry->atoms.front().atomic_number, *input->multiplicity))
      input->electronic_levels = std::move(*levels);
  }
  return input;
}

}  // namespace korvan
