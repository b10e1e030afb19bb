#include "core/network/kinetic_model.h"

#include "core/network/network_file.h"
#include "core/network/network_rates.h"

namespace korvan {

KineticModel kinetic_model(const NetworkDefinition& network, const std::vector<StepRate>& rates) {
  KineticModel model;
  for (const NetworkSpecies& species : network.species) {
    model.species_names.push_back(species.name);
    model.initial_concentrations.push_back(species.initial_concentration);
  }
  for (std::size_t i = 0; i < network.steps.size(); ++i) {
    const NetworkStep& step = network.steps[i];
    model.reactions.push_back({step.reactants, step.products, rates[i].k_forward});
    if (step.reversible) model.reactions.push_back({step.products, step.reactants, rates[i].k_reverse});
  }
  return model;
}

}  // namespace korvan
