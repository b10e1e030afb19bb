#pragma once
// The thermochemistry engine: ideal gas, rigid rotor, harmonic oscillator,
// with optional quasi-harmonic treatments of the low modes. All energies are
// in Hartree per particle; an entropy is given as T*S, in Hartree.
//
// Two ways in: compute_thermochemistry() for one evaluation, or a
// ThermoModel prepared once per species and evaluated at many temperatures
// (what depends only on the frequencies is computed once).
// Thread-safety: a ThermoModel is immutable after prepare(); evaluate() may
// be called from several threads at once.

#include <optional>
#include <string>
#include <vector>

#include "core/thermo/thermo_input.h"

namespace korvan {

enum class QuasiHarmonicEntropy { None, Grimme, Truhlar };
enum class QuasiHarmonicEnthalpy { None, HeadGordon };

// How the frequencies are treated; fixed for a species across temperatures.
struct VibrationalTreatment {
  double frequency_scale = 1.0;
  QuasiHarmonicEntropy entropy = QuasiHarmonicEntropy::None;
  QuasiHarmonicEnthalpy enthalpy = QuasiHarmonicEnthalpy::None;
  double cutoff_cm1 = 100.0;  // nu_0 of the quasi-harmonic damping
};

// The standard state of translation: a pressure, or a concentration whose
// volume per molecule 1/(1000 c N_A) m^3 replaces kT/p.
struct StandardState {
  double pressure_atm = 1.0;
  std::optional<double> concentration_molar;  // set: the pressure is not used
};

struct ThermoConditions {
  std::optional<double> temperature_K;  // unset: the job's own temperature
  StandardState standard_state;
  VibrationalTreatment treatment;
};

// T*S and its parts, Hartree.
struct EntropyTerms {
  double total = 0.0;
  double translational = 0.0;
  double rotational = 0.0;
  double vibrational = 0.0;
  double electronic = 0.0;
};

// Corrections and absolute energies under one treatment of the vibrations.
struct ThermoEnergies {
  double zpe = 0.0;                  // zero-point energy
  double energy_correction = 0.0;    // thermal correction to E (zero-point energy included)
  double enthalpy_correction = 0.0;  // energy_correction + kT
  double gibbs_correction = 0.0;     // enthalpy_correction - T*S
  EntropyTerms entropy_term;
  double e_plus_zpe = 0.0;   // electronic energy + zpe
  double enthalpy = 0.0;     // electronic energy + enthalpy_correction
  double free_energy = 0.0;  // electronic energy + gibbs_correction
};

struct ThermoResult {
  double temperature_K = 0.0;
  StandardState standard_state;
  double electronic_energy = 0.0;
  double electronic_partition_function = 1.0;  // q_el at temperature_K
  // The rigid-rotor harmonic-oscillator values.
  ThermoEnergies harmonic;
  // With the chosen quasi-harmonic entropy and enthalpy; equal to `harmonic`
  // when neither is chosen. With head-gordon, qh zpe is the 0 K limit of the
  // damped vibrational energy (sum of w_i h nu_i / 2).
  ThermoEnergies quasi_harmonic;
};

// A result, or the reason there is none (what is missing or out of range).
struct ThermoOutcome {
  std::optional<ThermoResult> result;
  std::string reason;  // empty when there is a result
};

class ThermoModel {
 public:
  // Checks the input (mass, symmetry number, rotational data, electronic
  // energy, frequencies) and the treatment; nullopt with `reason` set when
  // they cannot give a thermochemistry.
  static std::optional<ThermoModel> prepare(const ThermoInput& input, const VibrationalTreatment& treatment,
                                            std::string& reason);

  // The thermochemistry at temperature_K (> 0, finite) and the standard
  // state (a positive finite pressure or concentration).
  ThermoOutcome evaluate(double temperature_K, const StandardState& state) const;

  // The imaginary modes left out, scaled, cm^-1 (negative), in input order.
  const std::vector<double>& imaginary_frequencies_cm1() const { return imaginary_cm1_; }
  // The job's own temperature and pressure, when the file printed them.
  std::optional<double> file_temperature_K() const { return file_temperature_K_; }
  std::optional<double> file_pressure_atm() const { return file_pressure_atm_; }

 private:
  ThermoModel() = default;

  // Per real mode, what does not depend on the temperature.
  struct Mode {
    double theta_K;          // scaled h c nu / k
    double entropy_theta_K;  // the mode's theta for the entropy (Truhlar raises it)
    double damping;          // w = 1 / (1 + (nu_0/nu)^4)
    double free_rotor_log;   // Grimme: ln(8 pi^3 mu' k / h^2) / 2, T excluded
  };

  // One motion's share at a temperature: its entropy S / k and its thermal
  // energy E / (k T).
  struct MotionTerms {
    double entropy_over_k = 0.0;
    double energy_over_kT = 0.0;
  };
  // The vibrations' sums: zero-point and thermal energy as E / k, kelvin
  // (the zero-point energy included), and the entropy S / k.
  struct VibrationTerms {
    double zpe_K = 0.0;
    double energy_K = 0.0;
    double entropy_over_k = 0.0;
  };
  struct Vibrations {
    VibrationTerms harmonic;
    VibrationTerms quasi_harmonic;  // the harmonic sums where no treatment is chosen
  };

  MotionTerms translation(double temperature_K, const StandardState& state) const;
  MotionTerms rotation(double temperature_K) const;
  Vibrations vibration(double temperature_K) const;
  MotionTerms electronic(double temperature_K) const;
  ThermoEnergies energies(double temperature_K, const MotionTerms& translational, const MotionTerms& rotational,
                          const VibrationTerms& vibrational, const MotionTerms& electronic) const;

  std::vector<Mode> modes_;
  std::vector<double> imaginary_cm1_;
  VibrationalTreatment treatment_;
  double mass_kg_ = 0.0;
  int symmetry_number_ = 1;
  std::vector<double> rotational_temperatures_K_;
  int multiplicity_ = 1;
  std::vector<ElectronicLevel> electronic_levels_;  // empty: multiplicity_
  double electronic_energy_ = 0.0;
  std::optional<double> file_temperature_K_;
  std::optional<double> file_pressure_atm_;
};

// One evaluation: prepare() and evaluate() in one call, at the conditions'
// temperature or the job's own.
ThermoOutcome compute_thermochemistry(const ThermoInput& input, const ThermoConditions& conditions);

}  // namespace korvan
