#include "core/thermo/thermochemistry.h"

#include <algorithm>
#include <cmath>

namespace korvan {
namespace {

namespace cd = codata2018;

bool positive_finite(double value) { return std::isfinite(value) && value > 0.0; }

// Grimme's average moment of inertia of a free rotor, B = 1e-44 kg m^2.
constexpr double GRIMME_AVERAGE_MOMENT_KG_M2 = 1.0e-44;

// The quasi-harmonic damping of a mode, w = 1 / (1 + (nu_0 / nu)^4):
// S. Grimme, Chem. Eur. J. 2012, 18, 9955, eq. 8 (alpha = 4).
double damping(double wavenumber_cm1, double cutoff_cm1) {
  const double ratio = cutoff_cm1 / wavenumber_cm1;
  const double squared = ratio * ratio;
  return 1.0 / (1.0 + squared * squared);
}

// The temperature-free half of the free-rotor entropy: S_free / R =
// 1/2 + ln((8 pi^3 mu' k T / h^2)^(1/2)), mu = h / (8 pi^2 c nu),
// mu' = mu B / (mu + B) (Grimme 2012, eqs. 4-7). Returns ln(8 pi^3 mu' k / h^2) / 2.
double free_rotor_log(double wavenumber_cm1) {
  const double mu = cd::PLANCK_J_S / (8.0 * cd::PI * cd::PI * cd::SPEED_OF_LIGHT_CM_PER_S * wavenumber_cm1);
  const double mu_effective = mu * GRIMME_AVERAGE_MOMENT_KG_M2 / (mu + GRIMME_AVERAGE_MOMENT_KG_M2);
  return 0.5 * std::log(8.0 * cd::PI * cd::PI * cd::PI * mu_effective * cd::BOLTZMANN_J_PER_K /
                        (cd::PLANCK_J_S * cd::PLANCK_J_S));
}

// One harmonic oscillator at x = theta / T (Ochterski, "Thermochemistry in
// Gaussian", 2000, eqs. 24-27 per mode): the mean excitation
// n = 1 / (e^x - 1) and S / k = x n - ln(1 - e^-x).
struct Oscillator {
  double excitation;
  double entropy_over_k;
};

Oscillator oscillator(double x) {
  // Above x = 7, q = e^-x < 1e-3 and -ln(1 - q) = q + q^2/2 + q^3/3 + q^4/4
  // to within q^5/5 < 2e-16: one exponential per mode for the high modes,
  // which are most of a large molecule's at room temperature.
  constexpr double SERIES_FROM = 7.0;
  if (x > SERIES_FROM) {
    const double q = std::exp(-x);
    const double excitation = q / (1.0 - q);
    const double minus_log = q * (1.0 + q * (0.5 + q * (1.0 / 3.0 + q * 0.25)));
    return {excitation, x * excitation + minus_log};
  }
  const double one_minus = -std::expm1(-x);  // 1 - e^-x, exact for small x
  const double excitation = (1.0 - one_minus) / one_minus;
  return {excitation, x * excitation - std::log(one_minus)};
}

// An atom has no rotation and needs no symmetry number.
bool is_atom(const ThermoInput& input) {
  return input.rotational_temperatures_K.empty() && input.frequencies_cm1.empty() && input.atom_count.value_or(1) <= 1;
}

// What the input lacks, in the order the reason names it.
std::vector<const char*> missing_parts(const ThermoInput& input, bool temperature_needed) {
  const bool atom = is_atom(input);
  std::vector<const char*> missing;
  if (temperature_needed && !input.temperature_K) missing.push_back("the temperature");
  if (!input.mass_amu) missing.push_back("the molecular mass");
  if (!atom && !input.symmetry_number) missing.push_back("the rotational symmetry number");
  if (!atom && input.rotational_temperatures_K.empty()) missing.push_back("the rotational temperatures");
  if (!input.multiplicity) missing.push_back("the spin multiplicity");
  if (!input.electronic_energy_hartree) missing.push_back("the electronic energy");
  return missing;
}

// The rotational temperatures from the constants in GHz when they give as
// many finite positive values (they carry more digits), else as given.
std::vector<double> rotational_temperatures(const ThermoInput& input) {
  const std::vector<double>& constants = input.rotational_constants_GHz;
  if (constants.size() != input.rotational_temperatures_K.size() ||
      !std::all_of(constants.begin(), constants.end(), positive_finite))
    return input.rotational_temperatures_K;
  std::vector<double> temperatures;
  temperatures.reserve(constants.size());
  for (double constant : constants) temperatures.push_back(rotational_temperature_from_gigahertz(constant));
  return temperatures;
}

// Every value of a set of energies is a finite number.
bool finite_energies(const ThermoEnergies& e) {
  const EntropyTerms& ts = e.entropy_term;
  for (double value :
       {e.zpe, e.energy_correction, e.enthalpy_correction, e.gibbs_correction, ts.total, ts.translational,
        ts.rotational, ts.vibrational, ts.electronic, e.e_plus_zpe, e.enthalpy, e.free_energy})
    if (!std::isfinite(value)) return false;
  return true;
}

std::string join_missing(const std::vector<const char*>& missing) {
  std::string text = "missing ";
  for (std::size_t i = 0; i < missing.size(); ++i) {
    if (i > 0) text += i + 1 == missing.size() ? " and " : ", ";
    text += missing[i];
  }
  return text;
}

}  // namespace

std::optional<ThermoModel> ThermoModel::prepare(const ThermoInput& input, const VibrationalTreatment& treatment,
                                                std::string& reason) {
  reason.clear();
  if (!positive_finite(treatment.frequency_scale)) {
    reason = "frequency scale factor must be a finite positive number";
    return std::nullopt;
  }
  if (!positive_finite(treatment.cutoff_cm1)) {
    reason = "quasi-harmonic cutoff must be a finite positive number";
    return std::nullopt;
  }

  const std::size_t rotations = input.rotational_temperatures_K.size();
  const bool atom = is_atom(input);
  const std::vector<const char*> missing = missing_parts(input, false);
  if (!missing.empty()) {
    reason = join_missing(missing);
    return std::nullopt;
  }
  if (!positive_finite(*input.mass_amu)) {
    reason = "molecular mass is not a positive number";
    return std::nullopt;
  }
  if (!atom && *input.symmetry_number < 1) {
    reason = "rotational symmetry number is not a positive whole number";
    return std::nullopt;
  }
  if (rotations != 0 && rotations != 1 && rotations != 3) {
    reason = "rotational temperatures: " + std::to_string(rotations) + " given, one or three expected";
    return std::nullopt;
  }
  for (double theta : input.rotational_temperatures_K) {
    if (!positive_finite(theta)) {
      reason = "rotational temperature is not a positive number";
      return std::nullopt;
    }
  }
  if (*input.multiplicity < 1) {
    reason = "spin multiplicity is not a positive whole number";
    return std::nullopt;
  }
  if (!std::isfinite(*input.electronic_energy_hartree)) {
    reason = "electronic energy is not a finite number";
    return std::nullopt;
  }

  ThermoModel model;
  model.treatment_ = treatment;
  model.mass_kg_ = *input.mass_amu * cd::ATOMIC_MASS_UNIT_KG;
  model.symmetry_number_ = atom ? 1 : *input.symmetry_number;
  model.rotational_temperatures_K_ = rotational_temperatures(input);
  model.multiplicity_ = *input.multiplicity;
  model.electronic_levels_ = input.electronic_levels;
  model.electronic_energy_ = *input.electronic_energy_hartree;
  model.file_temperature_K_ = input.temperature_K;
  model.file_pressure_atm_ = input.pressure_atm;
  model.modes_.reserve(input.frequencies_cm1.size());
  for (double printed : input.frequencies_cm1) {
    if (!std::isfinite(printed)) {
      reason = "frequency is not a finite number";
      return std::nullopt;
    }
    const double wavenumber = printed * treatment.frequency_scale;
    if (wavenumber < 0.0) {
      model.imaginary_cm1_.push_back(wavenumber);
      continue;
    }
    if (wavenumber == 0.0) continue;  // no vibration: neither real nor imaginary
    // Truhlar's treatment: a mode below the cutoff counts at the cutoff for
    // the entropy only (Ribeiro, Marenich, Cramer, Truhlar, J. Phys. Chem. B
    // 2011, 115, 14556).
    const double entropy_wavenumber =
        treatment.entropy == QuasiHarmonicEntropy::Truhlar ? std::max(wavenumber, treatment.cutoff_cm1) : wavenumber;
    model.modes_.push_back({wavenumber * cd::WAVENUMBER_CM_TO_KELVIN, entropy_wavenumber * cd::WAVENUMBER_CM_TO_KELVIN,
                            damping(wavenumber, treatment.cutoff_cm1), free_rotor_log(wavenumber)});
  }
  return model;
}

// Translation (Ochterski eqs. 9-13): q_t = (2 pi m k T / h^2)^(3/2) V, with
// V = k T / p, or the volume per molecule at the concentration c.
ThermoModel::MotionTerms ThermoModel::translation(double T, const StandardState& state) const {
  const double volume_m3 = state.concentration_molar
                               ? 1.0 / (1000.0 * *state.concentration_molar * cd::AVOGADRO_PER_MOL)
                               : cd::BOLTZMANN_J_PER_K * T / (state.pressure_atm * cd::STANDARD_ATMOSPHERE_PA);
  const double thermal_wavelength_term =
      2.0 * cd::PI * mass_kg_ * cd::BOLTZMANN_J_PER_K * T / (cd::PLANCK_J_S * cd::PLANCK_J_S);
  return {1.5 * std::log(thermal_wavelength_term) + std::log(volume_m3) + 2.5, 1.5};
}

// Rotation (eqs. 18-23): linear q_r = T / (sigma Theta); nonlinear
// q_r = sqrt(pi) / sigma * T^(3/2) / sqrt(Theta_A Theta_B Theta_C); an atom
// has none.
ThermoModel::MotionTerms ThermoModel::rotation(double T) const {
  const std::vector<double>& theta = rotational_temperatures_K_;
  if (theta.size() == 1) return {std::log(T / (symmetry_number_ * theta[0])) + 1.0, 1.0};
  if (theta.size() == 3) {
    const double product = theta[0] * theta[1] * theta[2];
    return {std::log(std::sqrt(cd::PI) / symmetry_number_ * std::pow(T, 1.5) / std::sqrt(product)) + 1.5, 1.5};
  }
  return {};
}

// Vibration (eqs. 24-27), per real mode, with the quasi-harmonic treatments
// beside the harmonic sums.
ThermoModel::Vibrations ThermoModel::vibration(double T) const {
  const bool grimme = treatment_.entropy == QuasiHarmonicEntropy::Grimme;
  const bool truhlar = treatment_.entropy == QuasiHarmonicEntropy::Truhlar;
  const bool head_gordon = treatment_.enthalpy == QuasiHarmonicEnthalpy::HeadGordon;
  const double half_log_T = 0.5 * std::log(T);
  Vibrations sums;
  VibrationTerms& harmonic = sums.harmonic;
  VibrationTerms& damped = sums.quasi_harmonic;
  for (const Mode& mode : modes_) {
    const Oscillator oscillator_at_T = oscillator(mode.theta_K / T);
    const double mode_zpe_K = 0.5 * mode.theta_K;
    const double mode_E_K = mode_zpe_K + mode.theta_K * oscillator_at_T.excitation;
    harmonic.zpe_K += mode_zpe_K;
    harmonic.energy_K += mode_E_K;
    harmonic.entropy_over_k += oscillator_at_T.entropy_over_k;
    if (grimme) {
      // S_i = w S_harmonic + (1 - w) S_free (Grimme 2012, eq. 8).
      const double free_S = 0.5 + mode.free_rotor_log + half_log_T;
      damped.entropy_over_k += mode.damping * oscillator_at_T.entropy_over_k + (1.0 - mode.damping) * free_S;
    } else if (truhlar) {
      damped.entropy_over_k += mode.entropy_theta_K == mode.theta_K
                                   ? oscillator_at_T.entropy_over_k
                                   : oscillator(mode.entropy_theta_K / T).entropy_over_k;
    }
    if (head_gordon) {
      // U_i = w (h nu / 2 + h nu / (e^x - 1)) + (1 - w) k T / 2 (Li, Gomes,
      // Sharada, Bell, Head-Gordon, J. Phys. Chem. C 2015, 119, 1840, eq. 3).
      damped.zpe_K += mode.damping * mode_zpe_K;
      damped.energy_K += mode.damping * mode_E_K + (1.0 - mode.damping) * 0.5 * T;
    }
  }
  if (!grimme && !truhlar) damped.entropy_over_k = harmonic.entropy_over_k;
  if (!head_gordon) {
    damped.zpe_K = harmonic.zpe_K;
    damped.energy_K = harmonic.energy_K;
  }
  return sums;
}

// Electronic (eqs. 14-17): q_e = 2S+1, no excited states, so no thermal
// energy.
// q_el = 2S+1, or sum g_i exp(-E_i/kT) over given levels.
ThermoModel::MotionTerms ThermoModel::electronic(double temperature_K) const {
  if (electronic_levels_.empty()) return {std::log(static_cast<double>(multiplicity_)), 0.0};
  const ElectronicTerms terms = electronic_terms(electronic_levels_, temperature_K);
  return {terms.entropy_over_k, terms.energy_over_kT};
}

// The corrections and absolute energies from the motions' terms.
ThermoEnergies ThermoModel::energies(double T, const MotionTerms& translational, const MotionTerms& rotational,
                                     const VibrationTerms& vibrational, const MotionTerms& electronic) const {
  // k T in Hartree: every term is a multiple of it.
  const double kT = cd::BOLTZMANN_J_PER_K * T / cd::HARTREE_J;
  const double kelvin_to_hartree = cd::BOLTZMANN_J_PER_K / cd::HARTREE_J;
  ThermoEnergies e;
  e.zpe = vibrational.zpe_K * kelvin_to_hartree;
  e.energy_correction = (translational.energy_over_kT + rotational.energy_over_kT + electronic.energy_over_kT) * kT +
                        vibrational.energy_K * kelvin_to_hartree;
  e.enthalpy_correction = e.energy_correction + kT;
  e.entropy_term.translational = translational.entropy_over_k * kT;
  e.entropy_term.rotational = rotational.entropy_over_k * kT;
  e.entropy_term.vibrational = vibrational.entropy_over_k * kT;
  e.entropy_term.electronic = electronic.entropy_over_k * kT;
  e.entropy_term.total = (translational.entropy_over_k + rotational.entropy_over_k + vibrational.entropy_over_k +
                          electronic.entropy_over_k) *
                         kT;
  e.gibbs_correction = e.enthalpy_correction - e.entropy_term.total;
  e.e_plus_zpe = electronic_energy_ + e.zpe;
  e.enthalpy = electronic_energy_ + e.enthalpy_correction;
  e.free_energy = electronic_energy_ + e.gibbs_correction;
  return e;
}

ThermoOutcome ThermoModel::evaluate(double temperature_K, const StandardState& state) const {
  ThermoOutcome outcome;
  if (!positive_finite(temperature_K)) {
    outcome.reason = "temperature must be a finite positive number";
    return outcome;
  }
  const bool by_concentration = state.concentration_molar.has_value();
  if (by_concentration ? !positive_finite(*state.concentration_molar) : !positive_finite(state.pressure_atm)) {
    outcome.reason = by_concentration ? "concentration must be a finite positive number"
                                      : "pressure must be a finite positive number";
    return outcome;
  }

  const double T = temperature_K;
  const MotionTerms translational = translation(T, state);
  const MotionTerms rotational = rotation(T);
  const Vibrations vibrational = vibration(T);
  const MotionTerms electronic_terms = electronic(T);
  ThermoResult result;
  result.electronic_partition_function = electronic_levels_.empty()
                                             ? static_cast<double>(multiplicity_)
                                             : korvan::electronic_terms(electronic_levels_, T).partition_function;
  result.temperature_K = T;
  result.standard_state = state;
  result.electronic_energy = electronic_energy_;
  result.harmonic = energies(T, translational, rotational, vibrational.harmonic, electronic_terms);
  result.quasi_harmonic = energies(T, translational, rotational, vibrational.quasi_harmonic, electronic_terms);
  // Conditions far outside any chemistry (1e-300 K, 1e300 atm) overflow a
  // partition function: say so rather than pass an infinity on.
  if (!finite_energies(result.harmonic) || !finite_energies(result.quasi_harmonic)) {
    outcome.reason =
        "the thermochemistry is not finite at these conditions (temperature, pressure or concentration out of range)";
    return outcome;
  }
  outcome.result = result;
  return outcome;
}

ThermoOutcome compute_thermochemistry(const ThermoInput& input, const ThermoConditions& conditions) {
  ThermoOutcome outcome;
  const std::optional<double> temperature = conditions.temperature_K ? conditions.temperature_K : input.temperature_K;
  if (!temperature) {
    outcome.reason = join_missing(missing_parts(input, true));
    return outcome;
  }
  std::optional<ThermoModel> model = ThermoModel::prepare(input, conditions.treatment, outcome.reason);
  if (!model) return outcome;
  return model->evaluate(*temperature, conditions.standard_state);
}

}  // namespace korvan
