#pragma once
// A species from more than one calculation: one or more conformers, each a
// frequency job with, optionally, a single point that gives its electronic
// energy. The ensemble's free energy is
//   G = G_min - RT ln sum_i exp(-(G_i - G_min)/RT)
// (the Boltzmann sum over the conformers, its conformational entropy
// included), with weights p_i = exp(-(G_i - G)/RT).

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/roles.h"
#include "core/job/value.h"

namespace korvan {

class Estructura;

enum class ConformerChoice { ensemble, lowest };
// The choices' names in the enum's order, as options and texts give them.
inline constexpr std::array<std::string_view, 2> CONFORMER_CHOICE_NAMES = {"ensemble", "lowest"};
inline std::string_view conformer_choice_name(ConformerChoice choice) {
  return CONFORMER_CHOICE_NAMES[static_cast<std::size_t>(choice)];
}

// A job of a file, as the user named them (file as given, job 1-based).
struct JobSource {
  std::shared_ptr<const Estructura> job;
  std::string file;
  long long job_number = 0;
};

struct ConformerSource {
  JobSource frequency;
  std::optional<JobSource> single_point;
};

// Per role, in role order: the conformers as given; an empty list is a
// species given as one job without a single point (or no species at all).
using SpeciesSources = std::array<std::vector<ConformerSource>, ROLE_COUNT>;

// True when the species has more than one conformer or a single point.
bool from_several_calculations(const std::vector<ConformerSource>& conformers);
// True when some role has more than one conformer or a single point: the
// run is then not the plain one-job-per-species run.
bool has_conformers_or_single_points(const SpeciesSources& sources);

// One conformer's energies at one temperature, Hartree.
struct ConformerEnergies {
  double free_energy = NaN;    // G
  double enthalpy = NaN;       // H
  double e_plus_zpe = NaN;     // E + ZPE
  double imaginary_cm1 = NaN;  // a transition state's imaginary wavenumber, negative
};

// The energies of a conformer as its frequency job printed them, with the
// single point's electronic energy in place of the frequency job's.
// Throws EngineError when a value is missing.
ConformerEnergies printed_conformer_energies(const ConformerSource& conformer);

// The electronic energy of the frequency job that its corrections were added
// to, Hartree; none when the job holds none.
std::optional<double> frequency_job_energy(const Estructura& job);
// E_spc - E_freq of the conformer: 0 without a single point. Throws EngineError.
double single_point_shift(const ConformerSource& conformer);

// A species' ensemble at one temperature.
struct EnsembleEnergies {
  double free_energy = NaN;            // the ensemble's (or the lowest conformer's) G
  double enthalpy = NaN;               // the Boltzmann-weighted mean H (or the lowest's)
  double e_plus_zpe = NaN;             // the lowest E+ZPE among the conformers counted
  std::vector<double> weights;         // p_i, in the conformers' order
  std::size_t lowest_free_energy = 0;  // index of the lowest G
  std::size_t lowest_e_plus_zpe = 0;   // index of the lowest E+ZPE (of those counted)
};

// The ensemble of `conformers` (at least one) at `temperatureK`, R in
// kcal/mol K and Hartree in kcal/mol as the pathway uses them. `lowest`
// counts the lowest-G conformer alone: weight 1, the others 0.
EnsembleEnergies combine_conformers(const std::vector<ConformerEnergies>& conformers, double temperatureK,
                                    ConformerChoice choice);

// The ensemble of the conformers' printed energies (with their single
// points) at `temperatureK`. Throws EngineError when a value is missing.
EnsembleEnergies printed_ensemble(const std::vector<ConformerSource>& conformers, double temperatureK,
                                  ConformerChoice choice);

}  // namespace korvan
