#include "core/engine/ejecucion.h"

#include <cmath>
#include <string_view>

#include "core/engine/solvents.h"
#include "core/math/checked_math.h"

namespace korvan {
namespace {

double raw(const AtributoGeneric& attribute) { return as_double(attribute.getValue()); }
double zero_if_missing(const AtributoGeneric& attribute) { return as_double(attribute.no_nan_value()); }

Ejecucion::Species or_empty(Ejecucion::Species species) {
  if (!species) species = std::make_shared<const Estructura>();
  return species;
}

// Reactants and products count a value that was not found as 0, the
// transition state keeps its NaN.
template <class Attribute>
SpeciesSums sums(const Ejecucion& ej, Attribute attribute) {
  return {zero_if_missing(attribute(*ej.React_1)), zero_if_missing(attribute(*ej.React_2)),
          raw(attribute(*ej.transition_rate)), zero_if_missing(attribute(*ej.Product_1)),
          zero_if_missing(attribute(*ej.product_2))};
}

// R T (ln(n 10^(2n - 2)) - (n - 1)) for n reactants: ln 200 - 1 times R T for two.
double cage_correction(int countR, double R, double T) {
  int power_of_ten = 1;
  for (int i = 0; i < 2 * countR - 2; ++i) power_of_ten *= 10;
  return R * T * (checked::log(static_cast<double>(countR * power_of_ten)) - (countR - 1));
}

double diffusion_limit(const Ejecucion& ej, double T) {
  return encounter_rate_limit(ej.radius_1, ej.radius_2, ej.reaction_distance, ej.visc(), T);
}

// The tunnelling factor of one barrier: Eckart's when chosen and the barrier
// is positive, else only U from the calculator's own constants and Wigner's
// factor or 1.
CK::tst tunnelling_factor(CK::Tunnelling tunnelling, double Zreact, double Zact, double frequency, double T) {
  CK::tst factor;
  if (tunnelling == CK::Tunnelling::eckart && Zact > 0) {
    factor.calculate(Zreact, Zact, std::fabs(frequency), T);
  } else {
    try {
      factor.U = checked::div(CK::tst::HPLANCK * CK::tst::CLUZ * std::fabs(frequency), CK::tst::BOLZ * T);
    } catch (const EngineError&) {
      // T = 0: U stays NaN.
    }
    factor.Kappa = tunnelling == CK::Tunnelling::wigner ? CK::wigner_kappa(factor.U) : 1.0;
  }
  return factor;
}

}  // namespace

double encounter_rate_limit(double radius_1_angstrom, double radius_2_angstrom, double distance_angstrom,
                            double viscosity_pa_s, double T) {
  const double rA_m = radius_1_angstrom * ANGSTROM_TO_M;
  const double rB_m = radius_2_angstrom * ANGSTROM_TO_M;
  const double Rrxn_m = distance_angstrom * ANGSTROM_TO_M;
  const double diffCoefA =
      checked::div(codata2018::BOLTZMANN_J_PER_K * T, ((6 * codata2018::PI) * viscosity_pa_s) * rA_m);  // m^2/s
  const double diffCoefB =
      checked::div(codata2018::BOLTZMANN_J_PER_K * T, ((6 * codata2018::PI) * viscosity_pa_s) * rB_m);
  const double diffCoefAB = diffCoefA + diffCoefB;
  return (((4000 * codata2018::PI) * diffCoefAB) * Rrxn_m) * codata2018::AVOGADRO_PER_MOL;
}

double diffusion_limited_rate(double k_diff, double k_activated) {
  return checked::div(k_diff * k_activated, k_diff + k_activated);
}

double solvent_viscosity(std::string_view solvent, double visc_custom) {
  if (equals_other(solvent) && !std::isnan(visc_custom) && visc_custom > 0) return visc_custom;
  return table_viscosity(solvent).value_or(NaN);
}

double standard_reaction_free_energy(const SpeciesSums& G, double T) {
  using namespace korvan::checked;
  const double molarV = 0.08206 * T;  // litres per mole of an ideal gas at 1 atm
  const int countR = species_count(G.R1, G.R2);
  const int countP = species_count(G.P1, G.P2);
  const double corr1Mr = R_GAS_KCAL * T * log(pow(molarV, countP - countR));
  return corr1Mr + HARTREE_TO_KCAL * (((G.P2 + G.P1) - G.R1) - G.R2);
}

PathwayEnergies ensemble_pathway_energies(
    const std::array<std::optional<std::vector<ConformerEnergies>>, ROLE_COUNT>& roles, double temperatureK,
    ConformerChoice choice) {
  PathwayEnergies energies;
  std::array<double, ROLE_COUNT> H{}, Z{}, G{};  // an empty slot counts 0
  for (const Role& role : ROLES) {
    const std::size_t i = role.slot();
    if (!roles[i]) {
      if (role.is_transition_state()) H[i] = Z[i] = G[i] = NaN;
      continue;
    }
    const std::vector<ConformerEnergies>& conformers = *roles[i];
    const EnsembleEnergies ensemble = combine_conformers(conformers, temperatureK, choice);
    G[i] = ensemble.free_energy;
    H[i] = ensemble.enthalpy;
    Z[i] = ensemble.e_plus_zpe;
    for (std::size_t c = 0; c < conformers.size(); ++c) {
      energies.conformers[i].push_back({conformers[c].free_energy, ensemble.weights[c]});
      if (role.is_transition_state() && ensemble.weights[c] > 0.0)
        energies.transition_states.push_back(
            {conformers[c].free_energy, conformers[c].e_plus_zpe, conformers[c].imaginary_cm1});
    }
  }
  auto sums = [](const std::array<double, ROLE_COUNT>& v) { return SpeciesSums{v[0], v[1], v[2], v[3], v[4]}; };
  energies.H = sums(H);
  energies.Z = sums(Z);
  energies.G = sums(G);
  return energies;
}

Ejecucion::Ejecucion(std::string title, Species react_1, Species react_2, Species transition_rate, Species product_1,
                     Species product_2, bool cage_efects, bool diffusion, std::string solvent, double radius_1,
                     double radius_2, double reaction_distance, double degen, bool print_data, double visc_custom)
    : visc_custom(visc_custom) {
  if (!transition_rate)
    throw exception_tunnel(
        "Please check your files are in the correct format,\n if the error persists please contact the "
        "administrator");
  // Without product 1 the run takes the transition state's temperature: the
  // empty structure has none, and every free energy would be NaN.
  const bool has_product_1 = product_1 != nullptr;
  species_present = {react_1 != nullptr, react_2 != nullptr, true, has_product_1, product_2 != nullptr};
  React_1 = or_empty(std::move(react_1));
  Product_1 = or_empty(std::move(product_1));
  React_2 = or_empty(std::move(react_2));
  this->product_2 = or_empty(std::move(product_2));

  pathway = title;
  this->title = std::move(title);
  this->transition_rate = std::move(transition_rate);
  frequency_negative = raw(this->transition_rate->frecNeg);
  temp = has_product_1 ? raw(Product_1->temp) : raw(this->transition_rate->temp);
  this->cage_efects = cage_efects;
  this->diffusion = diffusion;
  this->solvent = std::move(solvent);
  this->radius_1 = radius_1;
  this->radius_2 = radius_2;
  this->reaction_distance = reaction_distance;
  degeneracy = degen;
  PrintData = print_data;
}

void Ejecucion::run() { run_at(temp, printed_energies(), CK::Tunnelling::eckart); }

PathwayEnergies Ejecucion::printed_energies() const {
  PathwayEnergies energies = files_energies();
  // R T ln(sigma_used / sigma_file) on each printed G whose sigma the run
  // changes, in the engine's own constants so that k changes by the ratio.
  std::array<double*, ROLE_COUNT> free_energies = {&energies.G.R1, &energies.G.R2, &energies.G.TS, &energies.G.P1,
                                                   &energies.G.P2};
  for (const Role& role : ROLES) {
    const std::optional<SpeciesSymmetry>& species = symmetry[role.slot()];
    if (!species || species->ratio() == 1.0) continue;
    const double correction = R_GAS_KCAL * temp * std::log(species->ratio()) / HARTREE_TO_KCAL;
    *free_energies[role.slot()] += correction;
    if (role.is_transition_state())
      for (TransitionStateConformer& conformer : energies.transition_states) conformer.free_energy += correction;
  }
  // -R T ln(q_el / (2S+1)) on each printed G whose electronic levels the run gives.
  for (const Role& role : ROLES) {
    const std::vector<ElectronicLevel>& levels = electronic_levels[role.slot()];
    if (levels.empty() || !species_present[role.slot()]) continue;
    const double q = electronic_terms(levels, temp).partition_function;
    const double correction = -R_GAS_KCAL * temp * std::log(q / printed_multiplicities[role.slot()]) / HARTREE_TO_KCAL;
    *free_energies[role.slot()] += correction;
    if (role.is_transition_state())
      for (TransitionStateConformer& conformer : energies.transition_states) conformer.free_energy += correction;
  }
  return energies;
}

PathwayEnergies Ejecucion::files_energies() const {
  if (has_conformers_or_single_points(sources)) {
    const std::array<Species, ROLE_COUNT> species = {React_1, React_2, transition_rate, Product_1, product_2};
    std::array<std::optional<std::vector<ConformerEnergies>>, ROLE_COUNT> roles;
    for (std::size_t i = 0; i < ROLE_COUNT; ++i) {
      if (!sources[i].empty()) {
        roles[i].emplace();
        for (const ConformerSource& conformer : sources[i]) roles[i]->push_back(printed_conformer_energies(conformer));
      } else if (species_present[i]) {
        roles[i] = std::vector<ConformerEnergies>{printed_conformer_energies({{species[i], {}, 0}, std::nullopt})};
      }
    }
    return ensemble_pathway_energies(roles, temp, conformer_choice);
  }
  return {sums(*this, [](const Estructura& s) -> const AtributoGeneric& { return s.eH_ts; }),
          sums(*this, [](const Estructura& s) -> const AtributoGeneric& { return s.zpe; }),
          sums(*this, [](const Estructura& s) -> const AtributoGeneric& { return s.Thermal_Free_Energies; }),
          {},
          {}};
}

void Ejecucion::run_at(double temperatureK, const PathwayEnergies& energies, CK::Tunnelling tunnelling) {
  using namespace korvan::checked;
  const double F = HARTREE_TO_KCAL;
  const double R = R_GAS_KCAL;
  temp = temperatureK;
  const double T = temp;
  dH_react = dHact = Zreact = Zact = Greact = Gact = Gact_without_cage = rateCte = rateTST = kDiff = Kappa = NaN;
  CalcularTunel = CK::tst();
  warn_negative_Gact = false;
  run_energies = energies;

  const SpeciesSums& H = energies.H;
  const SpeciesSums& Z = energies.Z;
  const SpeciesSums& G = energies.G;

  dH_react = F * (((H.P1 + H.P2) - H.R1) - H.R2);
  dHact = F * ((H.TS - H.R1) - H.R2);
  Zreact = F * (((Z.P2 + Z.P1) - Z.R1) - Z.R2);
  Zact = F * ((Z.TS - Z.R1) - Z.R2);

  const double molarV = 0.08206 * T;  // litres per mole of an ideal gas at 1 atm
  // A species that is absent or has no free energy counts as missing.
  const int countR = (G.R1 == 0.0 || G.R2 == 0.0) ? 1 : 2;
  reactant_count = countR;
  const int deltaNt = 1 - countR;

  // 1 M standard-state corrections.
  const double reaction_free_energy = standard_reaction_free_energy(G, T);
  const double corr1Mt = R * T * log(pow(molarV, deltaNt));

  Greact = reaction_free_energy;
  Gact = corr1Mt + F * ((G.TS - G.R1) - G.R2);
  Gact_without_cage = Gact;

  if (cage_efects && deltaNt != 0) Gact = Gact - cage_correction(countR, R, T);

  if (!(Gact > 0)) {
    warn_negative_Gact = true;
    CalcularTunel.Kappa = 1.0;
    rateCte = NaN;
    // Without a barrier the encounter itself limits the rate: k_TST grows
    // past any bound and k_diff k_TST / (k_diff + k_TST) tends to k_diff.
    if (diffusion && Gact <= 0) {
      try {
        rateCte = kDiff = diffusion_limit(*this, T);
      } catch (const EngineError&) {
        // A record made without the diffusion checks (a radius of 0): no limit.
      }
    }
    return;
  }
  if (energies.transition_states.empty()) {
    CalcularTunel = tunnelling_factor(tunnelling, Zreact, Zact, frequency_negative, T);
  } else {
    // k = sum_i kappa_i (k_B T/h) exp(-(G_TS,i - G_R)/RT): kappa is the
    // weighted mean sum_i p_i kappa_i over the transition state's ensemble,
    // each kappa_i fitted with its own barrier from the reactants' and
    // products' lowest E+ZPE. The lowest-G conformer's parameters are shown.
    // The weights are normalised here, so that kappa is exactly 1 when every
    // kappa_i is, whatever the rounding of the ensemble's G.
    double kappa = 0.0, weights = 0.0;
    std::size_t lowest = 0;
    for (std::size_t i = 0; i < energies.transition_states.size(); ++i) {
      const TransitionStateConformer& conformer = energies.transition_states[i];
      const double barrier = F * ((conformer.e_plus_zpe - Z.R1) - Z.R2);
      const CK::tst factor = tunnelling_factor(tunnelling, Zreact, barrier, conformer.imaginary_cm1, T);
      const double weight = exp(div(-F * (conformer.free_energy - G.TS), R * T));
      kappa += weight * factor.Kappa;
      weights += weight;
      if (conformer.free_energy < energies.transition_states[lowest].free_energy) lowest = i;
      if (i == lowest) CalcularTunel = factor;
    }
    CalcularTunel.Kappa = kappa / weights;
  }

  Kappa = CalcularTunel.Kappa;
  rateCte = (degeneracy * Kappa) * ((EYRING_KB_OVER_H * T) * exp(div(-Gact, R * T)));
  rateTST = rateCte;

  if (diffusion) {
    kDiff = diffusion_limit(*this, T);
    rateCte = diffusion_limited_rate(kDiff, rateCte);
  }
}

double Ejecucion::visc() const { return solvent_viscosity(solvent, visc_custom); }

}  // namespace korvan
