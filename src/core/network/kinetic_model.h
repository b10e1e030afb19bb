#pragma once
// A network as the integrator sees it: species with initial concentrations
// and elementary reactions of at most two reactants, each with its rate
// constant. A reversible step is two reactions.
//
// Rate convention: r = k · Π[reactants], a reactant repeated counting each
// time; each reactant's concentration falls by r for each time it appears
// and each product's rises by r, so for A + A -> B, d[A]/dt = -2 k [A]^2.

#include <cstddef>
#include <string>
#include <vector>

namespace korvan {

struct NetworkDefinition;
struct StepRate;

struct ElementaryReaction {
  std::vector<std::size_t> reactants;  // one or two species indices, repeated for A + A
  std::vector<std::size_t> products;
  double k = 0.0;
};

struct KineticModel {
  std::vector<std::string> species_names;
  std::vector<double> initial_concentrations;  // M
  std::vector<ElementaryReaction> reactions;
};

// Each step's forward reaction and, for `<=>`, its reverse, with the rates given.
KineticModel kinetic_model(const NetworkDefinition& network, const std::vector<StepRate>& rates);

}  // namespace korvan
