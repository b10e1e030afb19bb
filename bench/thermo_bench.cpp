// The thermochemistry engine as the temperature scan uses it: a 300-mode
// molecule evaluated at 1,000 temperatures (goal: well under 10 ms), with the
// model prepared once, beside the same work through one-shot evaluations.
//
//   thermo_bench [--benchmark_filter=...]

#include <benchmark/benchmark.h>

#include <cmath>

#include "core/thermo/thermochemistry.h"

namespace {

using namespace korvan;

constexpr int MODES = 300;
constexpr int TEMPERATURES = 1000;

// Modes spread from 15 to 3,600 cm^-1, one imaginary, as in a large transition state.
ThermoInput large_molecule() {
  ThermoInput input;
  input.frequencies_cm1.push_back(-350.0);
  for (int i = 1; i < MODES; ++i) input.frequencies_cm1.push_back(15.0 + 3585.0 * std::pow(i / (MODES - 1.0), 1.5));
  input.temperature_K = 298.15;
  input.pressure_atm = 1.0;
  input.mass_amu = 650.0;
  input.symmetry_number = 1;
  input.rotational_temperatures_K = {0.012, 0.006, 0.004};
  input.multiplicity = 1;
  input.electronic_energy_hartree = -2500.0;
  return input;
}

VibrationalTreatment treatment_of(int quasi_harmonic) {
  VibrationalTreatment treatment;
  if (quasi_harmonic) {
    treatment.entropy = QuasiHarmonicEntropy::Grimme;
    treatment.enthalpy = QuasiHarmonicEnthalpy::HeadGordon;
  }
  return treatment;
}

double temperature_at(int i) { return 200.0 + 0.8 * i; }

// state.range(0): 0 harmonic only, 1 Grimme entropy and Head-Gordon enthalpy.
void BM_PreparedModelAtManyTemperatures(benchmark::State& state) {
  const ThermoInput input = large_molecule();
  std::string reason;
  const std::optional<ThermoModel> model =
      ThermoModel::prepare(input, treatment_of(static_cast<int>(state.range(0))), reason);
  if (!model) {
    state.SkipWithError(reason.c_str());
    return;
  }
  for (auto _ : state) {
    double sum = 0.0;
    for (int i = 0; i < TEMPERATURES; ++i)
      sum += model->evaluate(temperature_at(i), {}).result->quasi_harmonic.free_energy;
    benchmark::DoNotOptimize(sum);
  }
  // Seconds per evaluation: the inverse of the evaluation rate.
  state.counters["per_temperature"] =
      benchmark::Counter(TEMPERATURES, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PreparedModelAtManyTemperatures)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_OneShotAtManyTemperatures(benchmark::State& state) {
  const ThermoInput input = large_molecule();
  ThermoConditions conditions;
  conditions.treatment = treatment_of(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    double sum = 0.0;
    for (int i = 0; i < TEMPERATURES; ++i) {
      conditions.temperature_K = temperature_at(i);
      sum += compute_thermochemistry(input, conditions).result->quasi_harmonic.free_energy;
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_OneShotAtManyTemperatures)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
