#pragma once
// The time course of a kinetic model from t = 0, integrated by SUNDIALS
// CVODE: BDF with Newton iteration and the analytic Jacobian, solved dense
// for small networks and by KLU on the sparse Jacobian for large ones.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace korvan {

struct KineticModel;

enum class TimeScale { linear, log };

struct IntegrationSettings {
  double end_time_s = 0.0;
  std::size_t points = 200;  // output times, 2 or more
  TimeScale scale = TimeScale::linear;
  double rtol = 1e-8;
  double atol_molar = 1e-14;
};

// N times ending at end_time_s: evenly from 0, or evenly in log from
// 1e-9 end_time_s.
std::vector<double> output_times(const IntegrationSettings& settings);

struct SolverStatistics {
  std::string method;  // "CVODE BDF, Newton, dense" or "... KLU sparse"
  long steps = 0;
  long jacobian_evaluations = 0;
};

struct Integration {
  std::vector<double> times;
  // One row per species, one value per output time, M; a value within atol
  // below 0 is shown as 0.
  std::vector<std::vector<double>> concentrations;
  SolverStatistics statistics;
  // Why the integration stopped before the end; none when it reached it.
  std::optional<std::string> failure;
  bool cancelled = false;
};

// Told the fraction of the output times done; false stops the integration
// (cancelled). Called on the integrating thread.
using IntegrationProgress = std::function<bool(double fraction_done)>;

// Integrates and checks the result: a concentration below -atol and a
// conserved total drifting by more than rtol are failures. Thread-safe for
// distinct models.
Integration integrate_network(const KineticModel& model, const IntegrationSettings& settings,
                              const IntegrationProgress& progress = {});

}  // namespace korvan
