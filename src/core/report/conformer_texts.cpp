#include "core/report/conformer_texts.h"

#include "core/engine/ejecucion.h"
#include "core/engine/single_point.h"
#include "core/format/number_format.h"

namespace korvan {
namespace {

std::string job_text(const JobSource& source) { return source.file + " job " + std::to_string(source.job_number); }

std::string species_line(const Role& role, const std::vector<ConformerSource>& conformers, double free_energy,
                         ConformerChoice choice) {
  std::string text = "  " + std::string(role.name) + ": ";
  if (conformers.size() > 1)
    text += std::to_string(conformers.size()) + " conformers (" + std::string(conformer_choice_name(choice)) + "), ";
  return text + "G=" + format_fixed6(free_energy) + "\n";
}

}  // namespace

std::string ensemble_view_text(const std::vector<ConformerSource>& conformers, double temperatureK) {
  EnsembleEnergies ensemble;
  try {
    ensemble = printed_ensemble(conformers, temperatureK, ConformerChoice::ensemble);
  } catch (const std::exception& error) {
    return error.what();
  }
  std::string text = conformer_count_text(conformers.size()) + " at " + format_raw(temperatureK) + " K (Hartree):\n";
  for (std::size_t i = 0; i < conformers.size(); ++i)
    text += job_text(conformers[i].frequency) +
            ": G=" + format_fixed6(printed_conformer_energies(conformers[i]).free_energy) + ", weight " +
            format_fixed(ensemble.weights[i], 4) + "\n";
  return text + "Ensemble G=" + format_fixed6(ensemble.free_energy) + "\n";
}

std::string conformer_count_text(std::size_t count) { return std::to_string(count) + " conformers"; }

std::string single_point_text(const JobSource& single_point) {
  std::string text = job_text(single_point) + " (";
  const std::string method = single_point_method(*single_point.job);
  if (!method.empty()) text += method + "; ";
  const std::optional<SinglePointEnergy> energy = single_point_energy(*single_point.job);
  text += (energy ? energy->source : std::string("no energy")) + ")";
  if (energy) text += ": E=" + format_raw(energy->hartree);
  return text;
}

std::string conformer_block(const Ejecucion& ej) {
  if (!has_conformers_or_single_points(ej.sources)) return {};
  const std::array<double, ROLE_COUNT> free_energies = {
      ej.run_energies.G.R1, ej.run_energies.G.R2, ej.run_energies.G.TS, ej.run_energies.G.P1, ej.run_energies.G.P2};
  std::string text = "Conformers and single points (Hartree):\n";
  for (const Role& role : ROLES) {
    const std::vector<ConformerSource>& conformers = ej.sources[role.slot()];
    if (!from_several_calculations(conformers)) continue;
    const std::vector<ConformerWeight>& weights = ej.run_energies.conformers[role.slot()];
    text += species_line(role, conformers, free_energies[role.slot()], ej.conformer_choice);
    for (std::size_t i = 0; i < conformers.size(); ++i) {
      const ConformerSource& conformer = conformers[i];
      text += "    " + job_text(conformer.frequency);
      if (i < weights.size())
        text += ": G=" + format_fixed6(weights[i].free_energy) + ", weight " + format_fixed(weights[i].weight, 4);
      text += "\n";
      if (conformer.single_point) {
        const std::optional<double> frequency_energy = frequency_job_energy(*conformer.frequency.job);
        text += "      single point " + single_point_text(*conformer.single_point) +
                " in place of E=" + (frequency_energy ? format_raw(*frequency_energy) : std::string("nan")) + "\n";
      }
    }
  }
  return text + "\n";
}

}  // namespace korvan
