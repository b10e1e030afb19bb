// The thermochemistry engine on small inputs whose values were computed
// independently: the partition functions evaluated in SI units, molar, in
// python3 with the CODATA 2018 constants (the atom's and HCN's values also
// match Gaussian's printed corrections for Al_298K.out and HCN_singlet.out).

#include "core/thermo/thermochemistry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace korvan {
namespace {

constexpr double TIGHT = 1e-9;  // Hartree; the two evaluations differ by rounding only

ThermoInput water(std::vector<double> frequencies = {1594.1740, 3656.4219, 3755.5062}) {
  ThermoInput input;
  input.frequencies_cm1 = std::move(frequencies);
  input.temperature_K = 298.15;
  input.pressure_atm = 1.0;
  input.mass_amu = 18.01056;
  input.atom_count = 3;
  input.symmetry_number = 2;
  input.rotational_temperatures_K = {37.12617, 20.74054, 13.30673};
  input.multiplicity = 1;
  input.electronic_energy_hartree = -76.368128;
  return input;
}

// A heavy rotor, for the quasi-harmonic cases: modes given per case.
ThermoInput heavy(std::vector<double> frequencies) {
  ThermoInput input = water(std::move(frequencies));
  input.mass_amu = 100.0;
  input.symmetry_number = 1;
  input.rotational_temperatures_K = {0.2, 0.1, 0.05};
  return input;
}

ThermoResult evaluate(const ThermoInput& input, const ThermoConditions& conditions = {}) {
  const ThermoOutcome outcome = compute_thermochemistry(input, conditions);
  EXPECT_TRUE(outcome.result) << outcome.reason;
  return outcome.result.value_or(ThermoResult{});
}

TEST(Thermochemistry, AnAtomHasTranslationAndElectronicTermsOnly) {
  ThermoInput aluminium;
  aluminium.temperature_K = 298.15;
  aluminium.mass_amu = 26.98154;
  aluminium.atom_count = 1;
  aluminium.multiplicity = 2;
  aluminium.electronic_energy_hartree = -242.328708;
  const ThermoResult r = evaluate(aluminium);
  EXPECT_EQ(r.harmonic.zpe, 0.0);
  EXPECT_NEAR(r.harmonic.energy_correction, 0.001416277, TIGHT);  // 3/2 kT
  EXPECT_NEAR(r.harmonic.enthalpy_correction, 0.002360462, TIGHT);
  EXPECT_NEAR(r.harmonic.gibbs_correction, -0.015309956, TIGHT);  // Gaussian: -0.015310
  EXPECT_NEAR(r.harmonic.entropy_term.translational, 0.017015959, TIGHT);
  EXPECT_NEAR(r.harmonic.entropy_term.electronic, 0.000654459, TIGHT);  // kT ln 2
  EXPECT_EQ(r.harmonic.entropy_term.rotational, 0.0);
  EXPECT_EQ(r.harmonic.entropy_term.vibrational, 0.0);
  EXPECT_NEAR(r.harmonic.free_energy, -242.328708 - 0.015309956, TIGHT);
}

TEST(Thermochemistry, ALinearMoleculeHasTwoRotations) {
  ThermoInput hcn;
  hcn.frequencies_cm1 = {738.9845, 738.9845, 2134.8770, 3400.5651};
  hcn.temperature_K = 298.15;
  hcn.mass_amu = 27.01090;
  hcn.atom_count = 3;
  hcn.symmetry_number = 1;
  hcn.rotational_temperatures_K = {2.08853};
  hcn.rotational_constants_GHz = {43.518053};  // 2.088537144266341 K, the value used
  hcn.multiplicity = 1;
  hcn.electronic_energy_hartree = 0.0;
  const ThermoResult r = evaluate(hcn);
  // Gaussian printed 0.015978, 0.018534, 0.019479, -0.003418.
  EXPECT_NEAR(r.harmonic.zpe, 0.0159777261, TIGHT);
  EXPECT_NEAR(r.harmonic.energy_correction, 0.0185343978, TIGHT);
  EXPECT_NEAR(r.harmonic.enthalpy_correction, 0.0194785827, TIGHT);
  EXPECT_NEAR(r.harmonic.gibbs_correction, -0.0034177141, TIGHT);
  EXPECT_NEAR(r.harmonic.entropy_term.rotational, 0.0056284114, TIGHT);
  EXPECT_NEAR(r.harmonic.entropy_term.vibrational, 0.0002503864, TIGHT);
  // Without the constants the printed temperature's fewer digits are used:
  // kT ln(2.088537144 / 2.08853) = 3.2e-9 Hartree less rotational entropy.
  hcn.rotational_constants_GHz.clear();
  EXPECT_NEAR(evaluate(hcn).harmonic.entropy_term.rotational, 0.005628414638, 2e-10);
}

TEST(Thermochemistry, ATransitionStateLeavesItsImaginaryModeOut) {
  const ThermoInput minimum = water();
  const ThermoInput saddle = water({-1713.4522, 1594.1740, 3656.4219, 3755.5062});
  ThermoConditions conditions;
  conditions.treatment.frequency_scale = 0.9;
  const ThermoResult with = evaluate(saddle, conditions), without = evaluate(minimum, conditions);
  EXPECT_EQ(with.harmonic.zpe, without.harmonic.zpe);
  EXPECT_EQ(with.harmonic.free_energy, without.harmonic.free_energy);
  std::string reason;
  const std::optional<ThermoModel> model = ThermoModel::prepare(saddle, conditions.treatment, reason);
  ASSERT_TRUE(model) << reason;
  ASSERT_EQ(model->imaginary_frequencies_cm1().size(), 1u);
  EXPECT_DOUBLE_EQ(model->imaginary_frequencies_cm1()[0], -1713.4522 * 0.9);
}

TEST(Thermochemistry, TheScaleFactorMultipliesEveryFrequency) {
  ThermoConditions conditions;
  conditions.treatment.frequency_scale = 0.96;
  const ThermoResult r = evaluate(water(), conditions);
  EXPECT_NEAR(r.harmonic.zpe, 0.0196967138, TIGHT);
  EXPECT_NEAR(r.harmonic.energy_correction, 0.0225335979, TIGHT);
  EXPECT_NEAR(r.harmonic.enthalpy_correction, 0.0234777828, TIGHT);
  EXPECT_NEAR(r.harmonic.gibbs_correction, 0.0020173706, TIGHT);
  EXPECT_NEAR(r.harmonic.entropy_term.total, 0.0214604121, TIGHT);
  const ThermoResult unscaled = evaluate(water());
  EXPECT_NEAR(r.harmonic.zpe, 0.96 * unscaled.harmonic.zpe, 1e-15);
}

TEST(Thermochemistry, WithoutATreatmentTheQuasiHarmonicValuesAreTheHarmonicOnes) {
  const ThermoResult r = evaluate(heavy({20.0, 60.0, 500.0}));
  EXPECT_EQ(r.quasi_harmonic.entropy_term.total, r.harmonic.entropy_term.total);
  EXPECT_EQ(r.quasi_harmonic.enthalpy, r.harmonic.enthalpy);
  EXPECT_EQ(r.quasi_harmonic.free_energy, r.harmonic.free_energy);
  EXPECT_EQ(r.quasi_harmonic.zpe, r.harmonic.zpe);
}

TEST(Thermochemistry, TruhlarRaisesOnlyTheModesBelowTheCutoffAndOnlyForTheEntropy) {
  ThermoConditions conditions;
  conditions.treatment.entropy = QuasiHarmonicEntropy::Truhlar;
  const ThermoResult r = evaluate(heavy({50.0, 150.0, 1000.0}), conditions);
  EXPECT_NEAR(r.harmonic.entropy_term.vibrational, 0.0036030037, TIGHT);
  EXPECT_NEAR(r.quasi_harmonic.entropy_term.vibrational, 0.0029553660, TIGHT);  // 50 counted as 100
  EXPECT_EQ(r.quasi_harmonic.enthalpy, r.harmonic.enthalpy);
  EXPECT_EQ(r.quasi_harmonic.entropy_term.translational, r.harmonic.entropy_term.translational);
  // Every mode at or above the cutoff: nothing changes.
  const ThermoResult high = evaluate(heavy({100.0, 150.0, 1000.0}), conditions);
  EXPECT_EQ(high.quasi_harmonic.entropy_term.total, high.harmonic.entropy_term.total);
}

TEST(Thermochemistry, GrimmeTendsToTheHarmonicEntropyHighAndToTheFreeRotorLow) {
  ThermoConditions conditions;
  conditions.treatment.entropy = QuasiHarmonicEntropy::Grimme;
  const ThermoResult low = evaluate(heavy({0.5}), conditions);
  EXPECT_NEAR(low.harmonic.entropy_term.vibrational, 0.006634740589, TIGHT);
  EXPECT_NEAR(low.quasi_harmonic.entropy_term.vibrational, 0.003832071519, TIGHT);  // T S_free at 0.5 cm^-1
  const ThermoResult high = evaluate(heavy({3000.0}), conditions);
  EXPECT_NEAR(high.quasi_harmonic.entropy_term.vibrational, high.harmonic.entropy_term.vibrational, 1e-9);
  EXPECT_EQ(low.quasi_harmonic.enthalpy, low.harmonic.enthalpy);
}

TEST(Thermochemistry, HeadGordonTendsToHalfKTForVeryLowModes) {
  ThermoConditions conditions;
  conditions.treatment.enthalpy = QuasiHarmonicEnthalpy::HeadGordon;
  const ThermoResult r = evaluate(heavy({0.1}), conditions);
  const double translation_and_rotation = 0.002832554603;  // 3 kT
  const double half_kT = 0.000472092434;
  EXPECT_NEAR(r.harmonic.energy_correction, 0.003776739489, TIGHT);
  EXPECT_NEAR(r.quasi_harmonic.energy_correction - translation_and_rotation, half_kT, TIGHT);
  EXPECT_NEAR(r.quasi_harmonic.zpe, 0.0, TIGHT);
  EXPECT_EQ(r.quasi_harmonic.entropy_term.total, r.harmonic.entropy_term.total);
  EXPECT_NEAR(r.quasi_harmonic.free_energy - r.harmonic.free_energy, r.quasi_harmonic.enthalpy - r.harmonic.enthalpy,
              1e-15);
}

// Around the cutoff the damping w = 1 / (1 + (nu_0 / nu)^4) is neither 0 nor
// 1 (1/17, 1/2, 16/17 for 50, 100, 200 cm^-1 at nu_0 = 100), so these values
// catch a wrong exponent, an unscaled wavenumber or a cutoff not passed on;
// the limits above cannot. Expected: the formulas of each paper evaluated
// separately per mode (python3, SI units, CODATA 2018).
TEST(Thermochemistry, QuasiHarmonicTreatmentsDampTheModesAroundTheCutoff) {
  const struct {
    double scale;
    double cutoff;
    double grimme_entropy_term;   // T qh-S, Grimme
    double head_gordon_enthalpy;  // qh H, Head-Gordon
    double truhlar_entropy_term;  // T qh-S, Truhlar
  } cases[] = {{1.0, 100.0, 0.036390785630, -76.362149516866, 0.036454496351},
               {0.5, 100.0, 0.037390406516, -76.362659930220, 0.037082250992},  // modes at 25, 50, 100
               {1.0, 50.0, 0.036782717910, -76.361692995227, 0.037102134041}};  // Truhlar: none below
  const ThermoInput input = heavy({50.0, 100.0, 200.0});
  for (const auto& c : cases) {
    ThermoConditions conditions;
    conditions.treatment.frequency_scale = c.scale;
    conditions.treatment.cutoff_cm1 = c.cutoff;
    conditions.treatment.entropy = QuasiHarmonicEntropy::Grimme;
    conditions.treatment.enthalpy = QuasiHarmonicEnthalpy::HeadGordon;
    const ThermoResult damped = evaluate(input, conditions);
    EXPECT_NEAR(damped.quasi_harmonic.entropy_term.total, c.grimme_entropy_term, TIGHT) << c.scale << " " << c.cutoff;
    EXPECT_NEAR(damped.quasi_harmonic.enthalpy, c.head_gordon_enthalpy, TIGHT) << c.scale << " " << c.cutoff;
    conditions.treatment.entropy = QuasiHarmonicEntropy::Truhlar;
    conditions.treatment.enthalpy = QuasiHarmonicEnthalpy::None;
    const ThermoResult raised = evaluate(input, conditions);
    EXPECT_NEAR(raised.quasi_harmonic.entropy_term.total, c.truhlar_entropy_term, TIGHT) << c.scale << " " << c.cutoff;
  }
}

TEST(Thermochemistry, OneMolarDiffersFromOneAtmosphereByRTLnTheMolarVolume) {
  ThermoConditions molar;
  molar.standard_state.concentration_molar = 1.0;
  const ThermoResult atm = evaluate(water()), solution = evaluate(water(), molar);
  const double kcal = (solution.harmonic.free_energy - atm.harmonic.free_energy) * codata2018::HARTREE_KCAL_PER_MOL;
  // R T ln(24.465403697 L/mol) at 298.15 K.
  EXPECT_NEAR(kcal, 1.8943284455, 1e-8);
  EXPECT_EQ(solution.harmonic.enthalpy, atm.harmonic.enthalpy);
}

TEST(Thermochemistry, ATemperatureGivenReplacesTheJobsOwn) {
  ThermoConditions conditions;
  conditions.temperature_K = 400.0;
  const ThermoResult r = evaluate(water(), conditions);
  EXPECT_EQ(r.temperature_K, 400.0);
  ThermoInput aluminium;
  aluminium.mass_amu = 26.98154;
  aluminium.multiplicity = 2;
  aluminium.electronic_energy_hartree = 0.0;
  EXPECT_NEAR(evaluate(aluminium, conditions).harmonic.gibbs_correction, -0.021470561, TIGHT);  // Gaussian: -0.021471
}

struct BadInput {
  const char* name;
  void (*spoil)(ThermoInput&);
  const char* reason;
};

TEST(Thermochemistry, InputThatCannotGiveAThermochemistrySaysWhatIsMissing) {
  const BadInput cases[] = {
      {"no mass", [](ThermoInput& i) { i.mass_amu.reset(); }, "missing the molecular mass"},
      {"no symmetry number", [](ThermoInput& i) { i.symmetry_number.reset(); },
       "missing the rotational symmetry number"},
      {"no rotations", [](ThermoInput& i) { i.rotational_temperatures_K.clear(); },
       "missing the rotational temperatures"},
      {"no energy", [](ThermoInput& i) { i.electronic_energy_hartree.reset(); }, "missing the electronic energy"},
      {"no multiplicity", [](ThermoInput& i) { i.multiplicity.reset(); }, "missing the spin multiplicity"},
      {"no temperature", [](ThermoInput& i) { i.temperature_K.reset(); }, "missing the temperature"},
      {"no temperature and no mass",
       [](ThermoInput& i) {
         i.temperature_K.reset();
         i.mass_amu.reset();
       },
       "missing the temperature and the molecular mass"},
      {"several missing",
       [](ThermoInput& i) {
         i.mass_amu.reset();
         i.symmetry_number.reset();
         i.electronic_energy_hartree.reset();
       },
       "missing the molecular mass, the rotational symmetry number and the electronic energy"},
      {"two rotations", [](ThermoInput& i) { i.rotational_temperatures_K.pop_back(); },
       "rotational temperatures: 2 given, one or three expected"},
      {"zero mass", [](ThermoInput& i) { i.mass_amu = 0.0; }, "molecular mass is not a positive number"},
      {"NaN rotation", [](ThermoInput& i) { i.rotational_temperatures_K[1] = NAN; },
       "rotational temperature is not a positive number"},
      {"NaN frequency", [](ThermoInput& i) { i.frequencies_cm1[0] = NAN; }, "frequency is not a finite number"},
  };
  for (const BadInput& c : cases) {
    ThermoInput input = water();
    c.spoil(input);
    const ThermoOutcome outcome = compute_thermochemistry(input, {});
    EXPECT_FALSE(outcome.result) << c.name;
    EXPECT_EQ(outcome.reason, c.reason) << c.name;
  }
}

TEST(Thermochemistry, ConditionsOutOfRangeGiveAReasonNotANaN) {
  std::string reason;
  const std::optional<ThermoModel> model = ThermoModel::prepare(water(), {}, reason);
  ASSERT_TRUE(model) << reason;
  StandardState by_concentration;
  by_concentration.concentration_molar = -1.0;
  StandardState no_pressure;
  no_pressure.pressure_atm = 0.0;
  StandardState packed;
  packed.concentration_molar = 1e300;  // the volume per molecule underflows to 0
  const char* overflow =
      "the thermochemistry is not finite at these conditions (temperature, pressure or concentration out of range)";
  const struct {
    double temperature;
    StandardState state;
    const char* reason;
  } cases[] = {{0.0, {}, "temperature must be a finite positive number"},
               {NAN, {}, "temperature must be a finite positive number"},
               {INFINITY, {}, "temperature must be a finite positive number"},
               {298.15, no_pressure, "pressure must be a finite positive number"},
               {298.15, by_concentration, "concentration must be a finite positive number"},
               // Positive and finite, but T^(3/2), the translational partition
               // function or the volume per molecule leaves the range of a double.
               {1e-300, {}, overflow},
               {1e300, {}, overflow},
               {298.15, packed, overflow}};
  for (const auto& c : cases) {
    const ThermoOutcome outcome = model->evaluate(c.temperature, c.state);
    EXPECT_FALSE(outcome.result) << c.reason;
    EXPECT_EQ(outcome.reason, c.reason);
  }
  VibrationalTreatment bad_scale;
  bad_scale.frequency_scale = -1.0;
  EXPECT_FALSE(ThermoModel::prepare(water(), bad_scale, reason));
  EXPECT_EQ(reason, "frequency scale factor must be a finite positive number");
}

TEST(Thermochemistry, AModelEvaluatedAtManyTemperaturesAgreesWithSingleEvaluations) {
  ThermoConditions conditions;
  conditions.treatment.entropy = QuasiHarmonicEntropy::Grimme;
  conditions.treatment.enthalpy = QuasiHarmonicEnthalpy::HeadGordon;
  std::string reason;
  const ThermoInput input = heavy({30.0, 80.0, 400.0, 1200.0});
  const std::optional<ThermoModel> model = ThermoModel::prepare(input, conditions.treatment, reason);
  ASSERT_TRUE(model) << reason;
  for (double temperature : {100.0, 298.15, 1000.0}) {
    conditions.temperature_K = temperature;
    const ThermoResult once = evaluate(input, conditions);
    const ThermoResult many = *model->evaluate(temperature, {}).result;
    EXPECT_EQ(once.quasi_harmonic.free_energy, many.quasi_harmonic.free_energy);
    EXPECT_EQ(once.harmonic.free_energy, many.harmonic.free_energy);
  }
}

}  // namespace
}  // namespace korvan
