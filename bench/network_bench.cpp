// The time of a network's integration in process, measured as SciPy's
// solve_ivp is measured beside it: from the kinetic model (the file read and
// the rate constants taken before the clock starts) to the concentrations at
// END_TIME. network_bench END_TIME RTOL ATOL FILE... prints, for each file,
// the median wall time of five integrations (integrate_network with two
// output times, its Jacobian pattern and its conservation check included),
// the solver's steps, and the median time of the whole simulate_network
// (reading the file and the rates too). bench/network/scipy-comparison runs
// it beside solve_ivp.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/network/network_simulation.h"

namespace {

double median_seconds(const std::function<void()>& work) {
  std::vector<double> seconds;
  for (int round = 0; round < 5; ++round) {
    const auto start = std::chrono::steady_clock::now();
    work();
    seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::nth_element(seconds.begin(), seconds.begin() + 2, seconds.end());
  return seconds[2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: network_bench END_TIME RTOL ATOL FILE...\n");
    return 2;
  }
  korvan::IntegrationSettings settings;
  settings.end_time_s = std::stod(argv[1]);
  settings.points = 2;
  settings.rtol = std::stod(argv[2]);
  settings.atol_molar = std::stod(argv[3]);
  for (int i = 4; i < argc; ++i) {
    const korvan::NetworkDefinition network = korvan::read_network_file(argv[i]);
    const double temperature = korvan::network_temperature(network, std::nullopt);
    std::vector<std::string> notes;
    const korvan::KineticModel model =
        korvan::kinetic_model(network, korvan::network_rates(network, temperature, {}, notes));
    korvan::Integration integration;
    const double integrating = median_seconds([&] { integration = korvan::integrate_network(model, settings); });
    if (integration.failure) {
      std::fprintf(stderr, "%s: %s\n", argv[i], integration.failure->c_str());
      return 1;
    }
    const double whole = median_seconds([&] {
      korvan::NetworkDefinition read = korvan::read_network_file(argv[i]);
      korvan::simulate_network(std::move(read), temperature, {}, settings);
    });
    std::printf("%s %.6f %ld %.6f\n", argv[i], integrating, integration.statistics.steps, whole);
  }
  return 0;
}
