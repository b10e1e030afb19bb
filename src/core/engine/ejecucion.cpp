#include "core/engine/ejecucion.h"

#include <cmath>
#include <string_view>

#include "core/engine/checked_math.h"
#include "core/engine/solvent_name.h"

namespace korvan {
namespace {

double raw(const AtributoGeneric& attribute) { return as_double(attribute.getValue()); }
double zero_if_missing(const AtributoGeneric& attribute) { return as_double(attribute.no_nan_value()); }

Ejecucion::Species or_empty(Ejecucion::Species species) {
  return species ? species : std::make_shared<const Estructura>();
}

}  // namespace

Ejecucion::Ejecucion(std::string title, Species react_1, Species react_2, Species transition_rate,
                     Species product_1, Species product_2, bool cage_efects, bool diffusion, std::string solvent,
                     double radius_1, double radius_2, double reaction_distance, double degen, bool print_data,
                     double visc_custom)
    : visc_custom(visc_custom) {
  if (!transition_rate)
    throw exception_tunnel(
        "Please check your files are in the correct format,\n if the error persists please contact the "
        "administrator");
  // Without product 1 the run takes the transition state's temperature: the
  // empty structure has none, and every free energy would be NaN.
  const bool has_product_1 = product_1 != nullptr;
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

void Ejecucion::run() {
  using namespace korvan::checked;
  const Estructura& R1 = *React_1;
  const Estructura& R2 = *React_2;
  const Estructura& TS = *transition_rate;
  const Estructura& P1 = *Product_1;
  const Estructura& P2 = *product_2;
  const double F = HARTREE_TO_KCAL;
  const double R = R_GAS_KCAL;
  const double T = temp;

  dH_react = F * (((zero_if_missing(P1.eH_ts) + zero_if_missing(P2.eH_ts)) - zero_if_missing(R1.eH_ts)) -
                  zero_if_missing(R2.eH_ts));
  dHact = F * ((raw(TS.eH_ts) - zero_if_missing(R1.eH_ts)) - zero_if_missing(R2.eH_ts));
  Zreact = F * (((zero_if_missing(P2.zpe) + zero_if_missing(P1.zpe)) - zero_if_missing(R1.zpe)) -
                zero_if_missing(R2.zpe));
  Zact = F * ((raw(TS.zpe) - zero_if_missing(R1.zpe)) - zero_if_missing(R2.zpe));

  const double gibbsR1 = zero_if_missing(R1.Thermal_Free_Energies);
  const double gibbsR2 = zero_if_missing(R2.Thermal_Free_Energies);
  const double gibbsTS = raw(TS.Thermal_Free_Energies);
  const double gibbsP1 = zero_if_missing(P1.Thermal_Free_Energies);
  const double gibbsP2 = zero_if_missing(P2.Thermal_Free_Energies);

  const double molarV = 0.08206 * T;  // litres per mole of an ideal gas at 1 atm
  // A species that is absent or has no free energy counts as missing.
  const int countR = (gibbsR1 == 0.0 || gibbsR2 == 0.0) ? 1 : 2;
  const int countP = (gibbsP1 == 0.0 || gibbsP2 == 0.0) ? 1 : 2;
  const int deltaNr = countP - countR;
  const int deltaNt = 1 - countR;

  // 1 M standard-state corrections.
  const double RT = R * T;
  const double corr1Mr = RT * log(pow(molarV, deltaNr));
  const double corr1Mt = RT * log(pow(molarV, deltaNt));

  Greact = corr1Mr + F * (((gibbsP2 + gibbsP1) - gibbsR1) - gibbsR2);
  Gact = corr1Mt + F * ((gibbsTS - gibbsR1) - gibbsR2);

  if (cage_efects && deltaNt != 0) {
    int power_of_ten = 1;
    for (int i = 0; i < 2 * countR - 2; ++i) power_of_ten *= 10;
    const double cageCorrAct = R * T * (log(static_cast<double>(countR * power_of_ten)) - (countR - 1));
    Gact = Gact - cageCorrAct;
  }

  if (Gact > 0 && Zact > 0) {
    CalcularTunel.calculate(Zreact, Zact, std::fabs(frequency_negative), T);
  } else if (Gact > 0) {
    CalcularTunel.Kappa = 1.0;
    try {
      CalcularTunel.U = div(CalcularTunel.HPLANCK * CalcularTunel.CLUZ * std::fabs(frequency_negative),
                            CalcularTunel.BOLZ * T);
    } catch (const EngineError&) {
      // T = 0: U stays NaN.
    }
  } else {
    warn_negative_Gact = true;
    CalcularTunel.Kappa = 1.0;
    rateCte = NaN;
    return;
  }

  Kappa = CalcularTunel.Kappa;
  const double prefactor = degeneracy * Kappa;
  const double frequency_factor = 20800000000.0 * T;  // k_B/h to three figures, times T
  rateCte = prefactor * (frequency_factor * exp(div(-Gact, R * T)));

  if (diffusion) {
    const double rA_m = radius_1 * ANGSTROM_TO_M;
    const double rB_m = radius_2 * ANGSTROM_TO_M;
    const double Rrxn_m = reaction_distance * ANGSTROM_TO_M;
    // Stokes-Einstein diffusion coefficients, m^2/s.
    const double diffCoefA = div(KB * T, ((6 * PI) * visc()) * rA_m);
    const double diffCoefB = div(KB * T, ((6 * PI) * visc()) * rB_m);
    const double diffCoefAB = diffCoefA + diffCoefB;
    // Smoluchowski limit, M^-1 s^-1.
    const double kDiff = (((4000 * PI) * diffCoefAB) * Rrxn_m) * NA;
    rateCte = div(kDiff * rateCte, kDiff + rateCte);
  }
}

double Ejecucion::visc() const {
  if (equals_other(solvent) && !std::isnan(visc_custom) && visc_custom > 0) return visc_custom;
  if (solvent == "Benzene") return 0.000604;
  if (solvent == "Gas phase (Air)") return 1.8e-05;
  if (solvent == "Pentyl ethanoate") return 0.000862;
  if (solvent == "Water") return 0.000891;
  return NaN;
}

}  // namespace korvan
