#include "core/network/network_simulation.h"

namespace korvan {

double network_temperature(const NetworkDefinition& network, std::optional<double> asked_temperatureK) {
  if (asked_temperatureK) return *asked_temperatureK;
  return network.temperatureK.value_or(DEFAULT_NETWORK_TEMPERATURE_K);
}

NetworkSimulation simulate_network(NetworkDefinition network, double temperatureK, const NetworkSpeciesLoader& loader,
                                   const IntegrationSettings& settings, const IntegrationProgress& progress) {
  NetworkSimulation simulation;
  simulation.temperatureK = temperatureK;
  simulation.settings = settings;
  simulation.rates = network_rates(network, temperatureK, loader, simulation.notes);
  simulation.network = std::move(network);
  simulation.model = kinetic_model(simulation.network, simulation.rates);
  simulation.integration = integrate_network(simulation.model, settings, progress);
  return simulation;
}

}  // namespace korvan
