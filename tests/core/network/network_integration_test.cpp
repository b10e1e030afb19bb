#include "core/network/network_integration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/network/conserved_totals.h"
#include "core/network/kinetic_model.h"
#include "core/network/network_file.h"
#include "core/network/network_rates.h"
#include "core/network/weighted_norm.h"

namespace korvan {
namespace {

// A network of given constants as the integrator sees it.
KineticModel model_of(const std::string& text) {
  const NetworkDefinition network = parse_network(text, "net.txt");
  std::vector<std::string> notes;
  return kinetic_model(network, network_rates(network, 298.15, {}, notes));
}

std::size_t index_of(const KineticModel& model, const std::string& name) {
  for (std::size_t i = 0; i < model.species_names.size(); ++i)
    if (model.species_names[i] == name) return i;
  throw std::runtime_error("no species " + name);
}

// Closed forms of each species, as functions of t (s), M.
struct ClosedForm {
  const char* name;
  std::string network;
  double end_time_s;
  TimeScale scale;
  std::vector<std::pair<std::string, std::function<double(double)>>> species;
};

// Relative to the value, or to `floor` M for values near zero.
void expect_close(double actual, double expected, double floor) {
  EXPECT_LE(std::fabs(actual - expected), 1e-6 * std::max(std::fabs(expected), floor))
      << "actual " << actual << ", expected " << expected;
}

std::vector<ClosedForm> closed_forms() {
  const double k = 0.5, k1 = 1.0, k2 = 0.3, kf = 2.0, kr = 0.5;
  const double A0 = 1e-3, B0 = 2.5e-3, kAB = 40.0, delta = B0 - A0;
  return {
      {"first order",
       "species A c0=1\nspecies B\nstep A -> B k=0.5\n",
       10.0,
       TimeScale::linear,
       {{"A", [=](double t) { return std::exp(-k * t); }}, {"B", [=](double t) { return 1 - std::exp(-k * t); }}}},
      {"Bateman",
       "species A c0=1\nspecies B\nspecies C\nstep A -> B k=1\nstep B -> C k=0.3\n",
       20.0,
       TimeScale::linear,
       {{"A", [=](double t) { return std::exp(-k1 * t); }},
        {"B", [=](double t) { return k1 / (k2 - k1) * (std::exp(-k1 * t) - std::exp(-k2 * t)); }},
        {"C", [=](double t) { return 1 - (k2 * std::exp(-k1 * t) - k1 * std::exp(-k2 * t)) / (k2 - k1); }}}},
      // d[A]/dt = -2k[A]^2.
      {"second order, one reactant",
       "species A c0=0.2\nspecies B\nstep A + A -> B k=0.5\n",
       100.0,
       TimeScale::log,
       {{"A", [=](double t) { return 0.2 / (1 + 2 * k * 0.2 * t); }},
        {"B", [=](double t) { return (0.2 - 0.2 / (1 + 2 * k * 0.2 * t)) / 2; }}}},
      {"second order, unequal starts",
       "species A c0=1e-3\nspecies B c0=2.5e-3\nspecies C\nstep A + B -> C k=40\n",
       100.0,
       TimeScale::log,
       {{"A", [=](double t) { return delta * A0 / (B0 * std::exp(delta * kAB * t) - A0); }},
        {"B", [=](double t) { return delta + delta * A0 / (B0 * std::exp(delta * kAB * t) - A0); }},
        {"C", [=](double t) { return A0 - delta * A0 / (B0 * std::exp(delta * kAB * t) - A0); }}}},
      {"equilibrium",
       "species A c0=1\nspecies B\nstep A <=> B kf=2 kr=0.5\n",
       30.0,
       TimeScale::linear,
       {{"A", [=](double t) { return (kr + kf * std::exp(-(kf + kr) * t)) / (kf + kr); }},
        {"B", [=](double t) { return kf * (1 - std::exp(-(kf + kr) * t)) / (kf + kr); }}}},
  };
}

TEST(NetworkIntegration, FollowsTheClosedFormsOfElementaryKinetics) {
  for (const ClosedForm& form : closed_forms()) {
    SCOPED_TRACE(form.name);
    const KineticModel model = model_of(form.network);
    const Integration result = integrate_network(model, {form.end_time_s, 50, form.scale, 1e-10, 1e-20});
    ASSERT_FALSE(result.failure) << *result.failure;
    ASSERT_EQ(result.times.size(), 50u);
    EXPECT_EQ(result.times.back(), form.end_time_s);
    for (const auto& [name, concentration] : form.species) {
      SCOPED_TRACE(name);
      const std::vector<double>& series = result.concentrations[index_of(model, name)];
      for (std::size_t t = 0; t < result.times.size(); ++t)
        expect_close(series[t], concentration(result.times[t]), 1e-6);
    }
  }
}

TEST(NetworkIntegration, ReachesTheEquilibriumRatioOfTheRateConstants) {
  const KineticModel model = model_of("species A c0=1\nspecies B\nstep A <=> B kf=2 kr=0.5\n");
  const Integration result = integrate_network(model, {100.0, 10, TimeScale::linear, 1e-8, 1e-14});
  ASSERT_FALSE(result.failure);
  EXPECT_NEAR(result.concentrations[1].back() / result.concentrations[0].back(), 4.0, 1e-6);
}

TEST(NetworkIntegration, ACatalyticCycleConservesItsCatalyst) {
  const KineticModel model = model_of(
      "species cat c0=1e-3\nspecies S c0=0.1\nspecies CS\nspecies P\n"
      "step cat + S <=> CS kf=1e3 kr=10\nstep CS -> cat + P k=5\n");
  const Integration result = integrate_network(model, {1e4, 100, TimeScale::log, 1e-8, 1e-14});
  ASSERT_FALSE(result.failure) << *result.failure;
  for (std::size_t t = 0; t < result.times.size(); ++t) {
    EXPECT_NEAR(result.concentrations[0][t] + result.concentrations[2][t], 1e-3, 1e-3 * 1e-7);
    EXPECT_NEAR(result.concentrations[1][t] + result.concentrations[2][t] + result.concentrations[3][t], 0.1, 1e-8);
  }
  EXPECT_NEAR(result.concentrations[3].back(), 0.1, 1e-7);  // every substrate turned over
  EXPECT_NEAR(result.concentrations[0].back(), 1e-3, 1e-10);
}

// A1 -> A2 -> ... -> A14 with k from 1e9 down to 1e-3 s^-1; Bateman's
// solution for the chain, c_n = A0 Π_{i<n} k_i Σ_j exp(-k_j t) / Π_{l≠j} (k_l - k_j).
TEST(NetworkIntegration, IntegratesAStiffChainToItsBatemanSolution) {
  std::vector<long double> k;
  std::string text = "species A1 c0=1\n";
  for (int i = 0; i <= 12; ++i) {
    k.push_back(std::pow(10.0L, 9 - i));
    text += "species A" + std::to_string(i + 2) + "\n";
    text += "step A" + std::to_string(i + 1) + " -> A" + std::to_string(i + 2) + " k=1e" + std::to_string(9 - i) + "\n";
  }
  const KineticModel model = model_of(text);
  const double t = 1e4;
  const Integration result = integrate_network(model, {t, 30, TimeScale::log, 1e-10, 1e-20});
  ASSERT_FALSE(result.failure) << *result.failure;
  long double formed = 0.0L;
  for (std::size_t n = 0; n < k.size(); ++n) {  // species n + 1 decays with k[n]
    long double sum = 0.0L;
    for (std::size_t j = 0; j <= n; ++j) {
      long double denominator = 1.0L;
      for (std::size_t l = 0; l <= n; ++l)
        if (l != j) denominator *= k[l] - k[j];
      sum += std::exp(-k[j] * t) / denominator;
    }
    long double product = 1.0L;
    for (std::size_t i = 0; i < n; ++i) product *= k[i];
    const double expected = static_cast<double>(product * sum);
    formed += expected;
    SCOPED_TRACE("A" + std::to_string(n + 1));
    expect_close(result.concentrations[n].back(), expected, 1e-12);
  }
  expect_close(result.concentrations.back().back(), static_cast<double>(1.0L - formed), 1e-12);
}

// Sixty species, past the dense limit: A_n of the chain A1 -> A2 -> ...
// (k = 1) follows the Erlang form (kt)^(n-1) e^(-kt) / (n-1)!.
TEST(NetworkIntegration, SolvesALargeNetworkOnTheSparseJacobian) {
  std::string text = "species A1 c0=1\n";
  for (int i = 2; i <= 60; ++i)
    text +=
        "species A" + std::to_string(i) + "\nstep A" + std::to_string(i - 1) + " -> A" + std::to_string(i) + " k=1\n";
  const KineticModel model = model_of(text);
  const Integration result = integrate_network(model, {20.0, 20, TimeScale::linear, 1e-10, 1e-20});
  ASSERT_FALSE(result.failure) << *result.failure;
  EXPECT_NE(result.statistics.method.find("KLU"), std::string::npos);
  EXPECT_GT(result.statistics.jacobian_evaluations, 0);
  const double t = 20.0;
  for (int n = 1; n < 40; ++n) {
    SCOPED_TRACE(n);
    expect_close(result.concentrations[n - 1].back(), std::pow(t, n - 1) * std::exp(-t) / std::tgamma(n), 1e-10);
  }
}

TEST(NetworkIntegration, SpacesItsOutputTimesEvenlyOrLogarithmically) {
  const std::vector<double> linear = output_times({10.0, 5, TimeScale::linear});
  EXPECT_EQ(linear, (std::vector<double>{0.0, 2.5, 5.0, 7.5, 10.0}));
  const std::vector<double> log = output_times({100.0, 4, TimeScale::log});
  ASSERT_EQ(log.size(), 4u);
  EXPECT_DOUBLE_EQ(log[0], 1e-7);
  EXPECT_NEAR(log[1], 1e-4, 1e-4 * 1e-14);
  EXPECT_NEAR(log[2], 1e-1, 1e-1 * 1e-14);
  EXPECT_EQ(log[3], 100.0);
}

TEST(NetworkIntegration, ReportsASolverFailureInsteadOfNegativeConcentrations) {
  // Tolerances far too loose for this stiff pair: the solver gives up.
  const KineticModel model = model_of("species A c0=1\nspecies B\nstep A -> B k=1e12\nstep B -> A k=1e-3\n");
  const Integration loose = integrate_network(model, {1e3, 10, TimeScale::linear, 0.5, 1e-30});
  ASSERT_TRUE(loose.failure);
  EXPECT_NE(loose.failure->find("the solver failed at t = "), std::string::npos) << *loose.failure;
  for (const std::vector<double>& series : loose.concentrations)
    for (double c : series) EXPECT_GE(c, 0.0);
}

TEST(NetworkIntegration, StopsWhenTheProgressAsksForIt) {
  const KineticModel model = model_of("species A c0=1\nspecies B\nstep A -> B k=1\n");
  int calls = 0;
  const Integration result =
      integrate_network(model, {10.0, 100, TimeScale::linear}, [&](double) { return ++calls < 3; });
  EXPECT_TRUE(result.cancelled);
  EXPECT_EQ(calls, 3);
}

TEST(ConservedTotals, FindsTheCatalystAndTheSubstrateMoieties) {
  const KineticModel model = model_of(
      "species cat c0=1\nspecies S\nspecies CS\nspecies P\n"
      "step cat + S <=> CS kf=1 kr=1\nstep CS -> cat + P k=1\n");
  const std::vector<std::vector<double>> totals = conserved_totals(model);
  ASSERT_EQ(totals.size(), 2u);  // four species, two independent reactions
  for (const std::vector<double>& weights : totals)
    for (const ElementaryReaction& reaction : model.reactions) {
      double change = 0.0;
      for (std::size_t i : reaction.products) change += weights[i];
      for (std::size_t i : reaction.reactants) change -= weights[i];
      EXPECT_NEAR(change, 0.0, 1e-12);
    }
}

}  // namespace
}  // namespace korvan

namespace korvan {
namespace {

// The norm's four running sums against the plain sum, on lengths around
// the four lanes and on the products of 3-4-12 (9 + 16 + 144 = 169).
TEST(WeightedNorm, SumsTheWeightedSquaresAsThePlainLoopDoes) {
  const double x[] = {1.5, 2.0, 6.0};
  const double w[] = {2.0, 2.0, 2.0};
  EXPECT_EQ(weighted_sum_of_squares(x, w, 3), 169.0);
  EXPECT_EQ(weighted_sum_of_squares(x, w, 0), 0.0);
  for (std::size_t n : {1u, 4u, 5u, 7u, 8u, 1001u}) {
    std::vector<double> values(n), weights(n);
    double plain = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
      values[i] = std::sin(0.37 * static_cast<double>(i)) * 1e-6;
      weights[i] = 1.0 / (1e-8 * std::fabs(values[i]) + 1e-14);
      plain += (values[i] * weights[i]) * (values[i] * weights[i]);
    }
    EXPECT_NEAR(weighted_sum_of_squares(values.data(), weights.data(), n), plain, 1e-14 * plain) << n;
  }
}

}  // namespace
}  // namespace korvan
