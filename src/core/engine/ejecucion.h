#pragma once
// One pathway run: the species, the conditions and the results.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ck/tst.h"
#include "core/ck/tunnelling.h"
#include "core/engine/conformers.h"
#include "core/engine/engine_error.h"
#include "core/engine/symmetry_choice.h"
#include "core/job/estructura.h"
#include "core/thermo/physical_constants.h"

namespace korvan {

// The engine's own rounded constants: the pathway's energies and rate were
// defined with them, and every published result keeps them (CODATA 2018
// gives 627.5095 kcal/mol per Hartree to 7 figures, R = 0.0019872 and
// k_B/h = 2.0837e10). Everything else comes from physical_constants.h.
inline constexpr double HARTREE_TO_KCAL = 627.5095;  // kcal/mol per Hartree
inline constexpr double R_GAS_KCAL = 0.001987;       // kcal/(mol K)
// k_B/h to three figures, s^-1 K^-1, exactly as the method states it.
inline constexpr double EYRING_KB_OVER_H = 20800000000.0;
inline constexpr double ANGSTROM_TO_M = 1e-10;

// One transition-state conformer of a rate summed over conformers, Hartree
// and cm^-1 (negative).
struct TransitionStateConformer {
  double free_energy = NaN;
  double e_plus_zpe = NaN;
  double imaginary_cm1 = NaN;
};

// One conformer as a run counted it: its G (Hartree) and weight.
struct ConformerWeight {
  double free_energy = NaN;
  double weight = NaN;
};

// One quantity of the five species, Hartree, in role order.
struct SpeciesSums {
  double R1, R2, TS, P1, P2;
};

// What a pathway calculation needs of its species: the sums of electronic and
// thermal enthalpies (H), of electronic and zero-point energies (Z) and of
// electronic and thermal free energies (G). An absent reactant or product
// counts 0; the transition state's missing value is NaN.
struct PathwayEnergies {
  SpeciesSums H, Z, G;
  // Empty for a transition state of one job as its file printed it; else the
  // conformers the rate sums over (one under ConformerChoice::lowest).
  std::vector<TransitionStateConformer> transition_states;
  // Per role, the conformers as counted (empty for a species of one job).
  std::array<std::vector<ConformerWeight>, ROLE_COUNT> conformers;
};

// The pathway's energies from each role's conformers at `temperatureK`: none
// for an empty slot (a reactant or product counts 0, the transition state
// NaN), else at least one conformer.
PathwayEnergies ensemble_pathway_energies(
    const std::array<std::optional<std::vector<ConformerEnergies>>, ROLE_COUNT>& roles, double temperatureK,
    ConformerChoice choice);

// The species of a side from its two free energies: one left out (0) is not there.
inline int species_count(double first, double second) { return (first == 0.0 || second == 0.0) ? 1 : 2; }

// The free energy of reaction at the 1 M standard state, kcal/mol, from the
// species' G (Hartree) at `temperatureK`: a species that is absent or has no
// free energy (0) counts as missing, and each mole of gas gained is corrected
// by R T ln(V_m) from 1 atm to 1 M. A run's ΔG, and an electron transfer's.
double standard_reaction_free_energy(const SpeciesSums& G, double temperatureK);

// The encounter limit of two spheres in a solvent, M^-1 s^-1: Smoluchowski's
// k_D = 4 pi R_AB D_AB N_A (M. v. Smoluchowski, Z. Phys. Chem. 92 (1917) 129)
// with Stokes-Einstein diffusion coefficients D = k_B T / (6 pi eta a).
double encounter_rate_limit(double radius_1_angstrom, double radius_2_angstrom, double distance_angstrom,
                            double viscosity_pa_s, double temperatureK);
// Collins and Kimball's combination k = k_D k_act / (k_D + k_act)
// (F. C. Collins, G. E. Kimball, J. Colloid Sci. 4 (1949) 425).
double diffusion_limited_rate(double k_diff, double k_activated);
// The viscosity the diffusion limit takes, Pa s: the custom one for the
// solvent "other", else the table's; NaN for an unknown solvent.
double solvent_viscosity(std::string_view solvent, double visc_custom);

class Ejecucion {
 public:
  // Shared read-only with the species slots; absent species are null.
  using Species = std::shared_ptr<const Estructura>;

  // Throws exception_tunnel when transition_rate is null.
  explicit Ejecucion(std::string title = "Title", Species react_1 = nullptr, Species react_2 = nullptr,
                     Species transition_rate = nullptr, Species product_1 = nullptr, Species product_2 = nullptr,
                     bool cage_efects = false, bool diffusion = false, std::string solvent = "", double radius_1 = NaN,
                     double radius_2 = NaN, double reaction_distance = NaN, double degen = NaN, bool print_data = false,
                     double visc_custom = NaN);

  // Computes the results in place from the structures' printed sums at
  // temp, with Eckart tunnelling; throws EngineError.
  void run();
  // The same calculation at `temperatureK` (which becomes temp) with the given
  // energies and tunnelling; every result is computed anew, so one record may
  // be run at many temperatures. Throws EngineError.
  void run_at(double temperatureK, const PathwayEnergies& energies, CK::Tunnelling tunnelling);
  // The printed sums of the record's structures, as run() reads them: with
  // conformers or single points, their ensembles at temp.
  PathwayEnergies printed_energies() const;
  // The same as the files print them, before any change of symmetry number.
  PathwayEnergies files_energies() const;
  // The solvent's viscosity, Pa s; NaN for an unknown solvent.
  double visc() const;

  std::string pathway;
  std::string title;
  Species React_1;  // never null after construction: absent species are empty structures
  Species React_2;
  Species transition_rate;
  Species Product_1;
  Species product_2;
  std::array<bool, ROLE_COUNT> species_present{};  // in role order: the slot was given a species
  double frequency_negative = NaN;
  double temp = NaN;
  bool cage_efects = false;
  bool diffusion = false;
  std::string solvent;
  double radius_1 = NaN;
  double radius_2 = NaN;
  double reaction_distance = NaN;
  double degeneracy = NaN;
  bool PrintData = false;
  double visc_custom = NaN;
  // The conformers and single points of each species; all empty for a run of
  // one job per species.
  SpeciesSources sources;
  ConformerChoice conformer_choice = ConformerChoice::ensemble;
  // Per role, the symmetry numbers of the species and the one the run uses;
  // a printed G gains R T ln(sigma_used / sigma_file). All none: the files'.
  PathwaySymmetry symmetry;
  // Per role, the electronic levels the run gives the species and the
  // multiplicity its printed G counted; a printed G gains
  // -R T ln(q_el / multiplicity). Empty: the file's.
  std::array<std::vector<ElectronicLevel>, ROLE_COUNT> electronic_levels;
  std::array<int, ROLE_COUNT> printed_multiplicities{1, 1, 1, 1, 1};
  // The species' energies came from Korvan's own thermochemistry at temp,
  // not from the files' printed sums.
  bool own_thermochemistry = false;

  double dH_react = NaN;
  double dHact = NaN;
  double Zreact = NaN;
  double Zact = NaN;
  double Greact = NaN;
  double Gact = NaN;               // with the cage correction when cage_efects
  double Gact_without_cage = NaN;  // before it
  double rateCte = NaN;
  double rateTST = NaN;  // before the diffusion limit
  double kDiff = NaN;    // the diffusion limit, M^-1 s^-1; NaN without diffusion
  // The reactants the rate constant is for, once run: 1 (s^-1) or 2
  // (M^-1 s^-1). A reactant that is absent or has no free energy does not count.
  int reactant_count = 0;

  CK::tst CalcularTunel;
  double Kappa = NaN;
  bool warn_negative_Gact = false;
  // The energies the last run counted: per role the species' sums and each
  // conformer's G and Boltzmann weight at temp.
  PathwayEnergies run_energies;
};

}  // namespace korvan
