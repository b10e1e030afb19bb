#include "core/engine/conformers.h"

#include <algorithm>
#include <cmath>

#include "core/engine/ejecucion.h"
#include "core/engine/engine_error.h"
#include "core/engine/single_point.h"
#include "core/job/estructura.h"

namespace korvan {
namespace {

double value_of(const AtributoGeneric& attribute) { return as_double(attribute.getValue()); }

std::string job_label(const JobSource& source) { return source.file + " job " + std::to_string(source.job_number); }

}  // namespace

bool from_several_calculations(const std::vector<ConformerSource>& conformers) {
  return conformers.size() > 1 || (conformers.size() == 1 && conformers.front().single_point);
}

bool has_conformers_or_single_points(const SpeciesSources& sources) {
  return std::any_of(sources.begin(), sources.end(), from_several_calculations);
}

std::optional<double> frequency_job_energy(const Estructura& job) {
  const std::optional<ThermoInput>& input = job.thermoInput.input();
  if (!input || !input->electronic_energy_hartree || !std::isfinite(*input->electronic_energy_hartree))
    return std::nullopt;
  return input->electronic_energy_hartree;
}

double single_point_shift(const ConformerSource& conformer) {
  if (!conformer.single_point) return 0.0;
  const std::optional<double> frequency_energy = frequency_job_energy(*conformer.frequency.job);
  if (!frequency_energy)
    throw EngineError(job_label(conformer.frequency) + ": no electronic energy that a single point could replace");
  const std::optional<SinglePointEnergy> single_point = single_point_energy(*conformer.single_point->job);
  if (!single_point) throw EngineError(job_label(*conformer.single_point) + ": no final electronic energy");
  return single_point->hartree - *frequency_energy;
}

ConformerEnergies printed_conformer_energies(const ConformerSource& conformer) {
  const Estructura& job = *conformer.frequency.job;
  const double shift = single_point_shift(conformer);
  return {value_of(job.Thermal_Free_Energies) + shift, value_of(job.eH_ts) + shift, value_of(job.zpe) + shift,
          value_of(job.frecNeg)};
}

EnsembleEnergies combine_conformers(const std::vector<ConformerEnergies>& conformers, double temperatureK,
                                    ConformerChoice choice) {
  EnsembleEnergies ensemble;
  if (conformers.empty()) return ensemble;
  const auto by_free_energy = [](const ConformerEnergies& a, const ConformerEnergies& b) {
    return a.free_energy < b.free_energy;
  };
  const auto lowest = std::min_element(conformers.begin(), conformers.end(), by_free_energy);
  ensemble.lowest_free_energy = static_cast<std::size_t>(lowest - conformers.begin());
  ensemble.weights.assign(conformers.size(), 0.0);
  if (choice == ConformerChoice::lowest || conformers.size() == 1) {
    ensemble.weights[ensemble.lowest_free_energy] = 1.0;
    ensemble.free_energy = lowest->free_energy;
    ensemble.enthalpy = lowest->enthalpy;
    ensemble.e_plus_zpe = lowest->e_plus_zpe;
    ensemble.lowest_e_plus_zpe = ensemble.lowest_free_energy;
    return ensemble;
  }
  // Relative to the lowest G, so that no exponential overflows.
  const double rt_hartree = R_GAS_KCAL * temperatureK / HARTREE_TO_KCAL;
  double sum = 0.0;
  for (std::size_t i = 0; i < conformers.size(); ++i) {
    ensemble.weights[i] = std::exp(-(conformers[i].free_energy - lowest->free_energy) / rt_hartree);
    sum += ensemble.weights[i];
  }
  ensemble.free_energy = lowest->free_energy - rt_hartree * std::log(sum);
  double enthalpy = 0.0;
  for (std::size_t i = 0; i < conformers.size(); ++i) {
    ensemble.weights[i] /= sum;
    enthalpy += ensemble.weights[i] * conformers[i].enthalpy;
  }
  ensemble.enthalpy = enthalpy;
  const auto lowest_z = std::min_element(
      conformers.begin(), conformers.end(),
      [](const ConformerEnergies& a, const ConformerEnergies& b) { return a.e_plus_zpe < b.e_plus_zpe; });
  ensemble.lowest_e_plus_zpe = static_cast<std::size_t>(lowest_z - conformers.begin());
  ensemble.e_plus_zpe = lowest_z->e_plus_zpe;
  return ensemble;
}

EnsembleEnergies printed_ensemble(const std::vector<ConformerSource>& conformers, double temperatureK,
                                  ConformerChoice choice) {
  std::vector<ConformerEnergies> energies;
  energies.reserve(conformers.size());
  for (const ConformerSource& conformer : conformers) energies.push_back(printed_conformer_energies(conformer));
  return combine_conformers(energies, temperatureK, choice);
}

}  // namespace korvan
