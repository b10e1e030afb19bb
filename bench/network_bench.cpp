// The time of a network's simulation in process, without the program's
// start: network_bench END_TIME RTOL ATOL FILE... prints, for each file, the
// median wall time of five runs of simulate_network (reading the file, the
// rates, the integration to END_TIME with two output times) and the
// solver's steps. bench/network/scipy-comparison runs it beside solve_ivp.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "core/network/network_simulation.h"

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
    std::vector<double> seconds;
    long steps = 0;
    for (int round = 0; round < 5; ++round) {
      const auto start = std::chrono::steady_clock::now();
      korvan::NetworkDefinition network = korvan::read_network_file(argv[i]);
      const double temperature = korvan::network_temperature(network, std::nullopt);
      const korvan::NetworkSimulation simulation =
          korvan::simulate_network(std::move(network), temperature, {}, settings);
      seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      if (simulation.integration.failure) {
        std::fprintf(stderr, "%s: %s\n", argv[i], simulation.integration.failure->c_str());
        return 1;
      }
      steps = simulation.integration.statistics.steps;
    }
    std::nth_element(seconds.begin(), seconds.begin() + 2, seconds.end());
    std::printf("%s %.6f %ld\n", argv[i], seconds[2], steps);
  }
  return 0;
}
