#pragma once
// A network simulated at one temperature: its steps' rate constants and the
// time course of its concentrations. The one path of `korvan-cli simulate`
// and the window's network tool.

#include <string>
#include <vector>

#include "core/network/kinetic_model.h"
#include "core/network/network_file.h"
#include "core/network/network_integration.h"
#include "core/network/network_rates.h"

namespace korvan {

inline constexpr double DEFAULT_NETWORK_TEMPERATURE_K = 298.15;

struct NetworkSimulation {
  NetworkDefinition network;
  double temperatureK = DEFAULT_NETWORK_TEMPERATURE_K;
  std::vector<StepRate> rates;  // one per step
  KineticModel model;
  IntegrationSettings settings;
  Integration integration;
  std::vector<std::string> notes;  // the runs' notes, "{file}: line {line}: {text}"
};

// The temperature a simulation runs at: the one asked for, else the file's, else 298.15 K.
double network_temperature(const NetworkDefinition& network, std::optional<double> asked_temperatureK);

// The rates at `temperatureK`, then the integration. Throws StepRateError;
// a failed or cancelled integration is in the result.
NetworkSimulation simulate_network(NetworkDefinition network, double temperatureK, const NetworkSpeciesLoader& loader,
                                   const IntegrationSettings& settings, const IntegrationProgress& progress = {});

}  // namespace korvan
