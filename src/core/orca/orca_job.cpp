#include "core/orca/orca_job.h"

#include <cmath>

#include "core/job/estructura.h"
#include "core/molecule/elements.h"
#include "core/orca/orca_text.h"
#include "core/orca/principal_moments.h"
#include "core/thermo/thermo_input.h"

namespace korvan::orca {
namespace {

// An attribute that took its value from line `line`; `stays_active` for the
// kinds that a Gaussian job keeps offering lines to (the SCF energy, the
// orbitals), so that an ORCA job reads the same in every field.
void take(AtributoGeneric& atributo, Value value, long long line, bool stays_active = false) {
  atributo.take_at(std::move(value), line, stays_active);
}

void take_number(AtributoGeneric& atributo, const std::optional<Reading>& reading) {
  if (reading) take(atributo, reading->value, reading->line);
}

// A sum of two printed values, dated by the later of the two lines.
std::optional<Reading> sum(const std::optional<Reading>& a, const std::optional<Reading>& b) {
  if (!a || !b) return std::nullopt;
  return Reading{a->value + b->value, std::max(a->line, b->line)};
}

void fill_thermochemistry(const ThermochemistryBlock& block, Estructura& estructura) {
  take(estructura.iSThermo, true, block.line);
  take_number(estructura.temp, block.temperature_k);
  take_number(estructura.zeroPointCorrection, block.zero_point_energy);
  // Gaussian's "Sum of electronic and zero-point Energies": ORCA prints the
  // two terms, not their sum.
  take_number(estructura.zpe, sum(block.electronic_energy, block.zero_point_energy));
  // "Total correction" is ZPE plus the thermal energy, Gaussian's "Thermal
  // correction to Energy"; adding kT gives its "Thermal correction to
  // Enthalpy".
  take_number(estructura.thermalCorrectionToEnergy, block.total_correction);
  take_number(estructura.thermalcorrectiontoEnthalpy, sum(block.total_correction, block.thermal_enthalpy_correction));
  take_number(estructura.eH_ts, block.total_enthalpy);
  take_number(estructura.Thermal_Free_Energies, block.gibbs_free_energy);
  take_number(estructura.thermalCorrectionToGibbs, block.gibbs_minus_electronic);
}

void fill_frequencies(const OrcaJob& job, Estructura& estructura) {
  // As for Gaussian: the single imaginary frequency, negative as printed; a
  // count only when there are several.
  if (job.first_imaginary) take(estructura.frecNeg, job.first_imaginary->value, job.first_imaginary->line);
  if (job.imaginary_count > 1) take(estructura.multFreqs, job.imaginary_count, job.first_imaginary->line);
}

// ORCA prints "Rotational constants in cm-1:" with a zero for the axis of a
// linear molecule and three zeros for an atom.
std::vector<double> printed_rotational_temperatures(const std::array<double, 3>& constants_cm1) {
  std::vector<double> temperatures;
  for (double constant : constants_cm1)
    if (constant > 0) temperatures.push_back(rotational_temperature_from_wavenumber_cm1(constant));
  if (temperatures.size() == 2) temperatures.resize(1);  // the two equal constants of a linear molecule
  return temperatures;
}

// The electronic energy the thermochemistry added its corrections to: the
// "Electronic energy" of the block (eight decimals), or the job's final
// single-point energy, printed with twelve, when it rounds to the same value.
std::optional<double> electronic_energy(const OrcaJob& job, const ThermochemistryBlock& block) {
  if (!block.electronic_energy) return std::nullopt;
  const double printed = block.electronic_energy->value;
  if (job.final_energy) {
    const std::optional<double> final_energy = decimal_number(job.final_energy->text);
    if (final_energy && std::abs(*final_energy - printed) <= 0.5e-8 + 1e-12) return final_energy;
  }
  return printed;
}

// The reference frequency of Grimme's entropy that ORCA uses unless told
// otherwise; ORCA 6 prints it, earlier versions do not.
constexpr double ORCA_GRIMME_REFERENCE_CM1 = 100.0;

// What the job's frequency calculation gives the thermochemistry engine.
void fill_thermo_input(const OrcaJob& job, Estructura& estructura) {
  if (!job.frequency_block_line && !job.thermochemistry) return;
  ThermoInput input;
  input.frequencies_cm1 = job.frequencies_cm;
  if (!job.mass_points.empty())
    input.atom_count = static_cast<int>(job.mass_points.size());
  else if (!job.element_symbols.empty())
    input.atom_count = static_cast<int>(job.element_symbols.size());
  if (job.multiplicity) input.multiplicity = static_cast<int>(*whole_number(job.multiplicity->text));
  if (job.rotational_constants_cm)
    input.rotational_temperatures_K = printed_rotational_temperatures(*job.rotational_constants_cm);
  else
    input.rotational_temperatures_K = rotational_temperatures_K(job.mass_points);
  long long line = job.frequency_block_line.value_or(0);
  if (const std::optional<ThermochemistryBlock>& block = job.thermochemistry) {
    line = block->line;
    if (block->temperature_k) input.temperature_K = block->temperature_k->value;
    if (block->pressure_atm) input.pressure_atm = block->pressure_atm->value;
    if (block->total_mass_amu) input.mass_amu = block->total_mass_amu->value;
    if (block->symmetry_number) input.symmetry_number = symmetry_number_of(block->symmetry_number->value);
    input.electronic_energy_hartree = electronic_energy(job, *block);
  }
  const std::optional<ThermochemistryBlock>& block = job.thermochemistry;
  if (!block || !block->quasi_rrho_off)
    input.grimme_entropy_reference_cm1 =
        block && block->grimme_reference_cm1 ? block->grimme_reference_cm1->value : ORCA_GRIMME_REFERENCE_CM1;
  input.thermochemistry_blocks = job.thermochemistry_blocks;
  estructura.thermoInput.set_input(std::move(input), line);
}

// The last "CARTESIAN COORDINATES (ANGSTROEM)"; none when an atom is no
// element (a dummy atom "DA", a ghost atom "H:"), as its formula and
// symmetry would be wrong.
std::optional<Geometry> geometry(const OrcaJob& job) {
  if (job.element_symbols.empty()) return std::nullopt;
  Geometry geometry;
  geometry.line = job.geometry_line;
  for (std::size_t i = 0; i < job.element_symbols.size(); ++i) {
    const std::optional<int> atomic_number = atomic_number_of(job.element_symbols[i]);
    if (!atomic_number) return std::nullopt;
    geometry.atoms.push_back({*atomic_number, job.positions_angstrom[i]});
  }
  return geometry;
}

}  // namespace

void fill_estructura(const OrcaJob& job, Estructura& estructura) {
  if (job.keywords) take(estructura.comand, job.keywords->text, job.keywords->line);
  if (job.charge || job.multiplicity) {
    TextOrInt charge = job.charge ? TextOrInt(job.charge->text) : TextOrInt(0LL);
    TextOrInt multiplicity = job.multiplicity ? TextOrInt(job.multiplicity->text) : TextOrInt(1LL);
    const long long line = job.charge ? job.charge->line : job.multiplicity->line;
    take(estructura.chargeMultiplicity, CM(std::move(charge), std::move(multiplicity)), line);
  }
  if (job.final_energy) take(estructura.scf, job.final_energy->text, job.final_energy->line, true);
  fill_frequencies(job, estructura);
  if (job.thermochemistry) fill_thermochemistry(*job.thermochemistry, estructura);
  if (job.optimisation && job.frequency_block_line) take(estructura.isAnOptFreq, true, *job.frequency_block_line);
  if (job.orbitals) {
    estructura.listaOrbitales.take_set(job.orbitals, job.orbital_line);
  }
  if (job.normal_termination_line) date_normal_termination(*job.normal_termination_line, estructura);
  fill_thermo_input(job, estructura);
  estructura.geometry = geometry(job);
}

void date_normal_termination(long long line, Estructura& estructura) { take(estructura.normalTerm, true, line); }

}  // namespace korvan::orca
