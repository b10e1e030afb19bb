#include "core/engine/pathway_balance.h"

#include <string>

#include "core/engine/roles.h"
#include "core/job/estructura.h"
#include "core/job/job_composition.h"

namespace korvan {
namespace {

// The atoms and charge of the species of some roles together; none for
// either when a species lacks it.
struct Side {
  std::optional<ElementCounts> atoms = ElementCounts{};
  std::optional<int> charge = 0;
  bool any = false;
};

Side side_of(const LoadedMap& species, std::initializer_list<RoleIndex> roles) {
  Side side;
  for (RoleIndex role : roles) {
    const std::shared_ptr<const Estructura>& job = species[role_at(role).slot()];
    if (!job) continue;
    side.any = true;
    const std::optional<ElementCounts> atoms = job_element_counts(*job);
    const std::optional<int> charge = job_charge(*job);
    side.atoms = side.atoms && atoms ? std::optional(combined(*side.atoms, *atoms)) : std::nullopt;
    side.charge = side.charge && charge ? std::optional(*side.charge + *charge) : std::nullopt;
  }
  return side;
}

std::string charge_text(const std::optional<int>& charge) {
  return charge ? "charge " + std::to_string(*charge) : "charge not printed";
}

bool differ(const Side& a, const Side& b) {
  if (!a.atoms || !b.atoms) return false;
  return *a.atoms != *b.atoms || (a.charge && b.charge && *a.charge != *b.charge);
}

const std::initializer_list<RoleIndex> REACTANTS = {RoleIndex::React1, RoleIndex::React2};
const std::initializer_list<RoleIndex> PRODUCTS = {RoleIndex::Product1, RoleIndex::Product2};

bool every_species_has_geometry(const LoadedMap& species) {
  for (const std::shared_ptr<const Estructura>& job : species)
    if (job && !job->geometry) return false;
  return true;
}

}  // namespace

std::optional<CheckFailure> transition_state_balance_failure(const LoadedMap& species) {
  const Side reactants = side_of(species, REACTANTS);
  const Side transition_state = side_of(species, {RoleIndex::TransitionState});
  if (!reactants.any || !transition_state.any || !differ(transition_state, reactants)) return std::nullopt;
  return CheckFailure{"Run error", "Transition state holds " + hill_formula(*transition_state.atoms) + " (" +
                                       charge_text(transition_state.charge) + "), reactants " +
                                       hill_formula(*reactants.atoms) + " (" + charge_text(reactants.charge) +
                                       "): a transition state holds the reactants' atoms and charge"};
}

std::optional<BalanceDifference> products_balance_difference(const LoadedMap& species) {
  if (!every_species_has_geometry(species)) return std::nullopt;
  const Side reactants = side_of(species, REACTANTS);
  const Side products = side_of(species, PRODUCTS);
  if (!reactants.any || !products.any || !differ(products, reactants)) return std::nullopt;
  const bool charges_differ = products.charge && reactants.charge && *products.charge != *reactants.charge;
  const auto named = [&](const Side& side) {
    return hill_formula(*side.atoms) + (charges_differ ? " (" + charge_text(side.charge) + ")" : "");
  };
  return BalanceDifference{named(products), named(reactants)};
}

std::vector<CheckFailure> balance_notes(const LoadedMap& species) {
  std::vector<CheckFailure> notes;
  bool any_geometry = false;
  std::string without;
  for (const Role& role : ROLES) {
    const std::shared_ptr<const Estructura>& job = species[role.slot()];
    if (!job) continue;
    if (job->geometry)
      any_geometry = true;
    else
      without += (without.empty() ? "" : ", ") + std::string(role.name);
  }
  if (!any_geometry) return notes;
  if (!without.empty()) {
    notes.push_back({"Balance not checked", without + ": no geometry, so the atoms of the pathway are not compared"});
    return notes;
  }
  if (const std::optional<BalanceDifference> difference = products_balance_difference(species))
    notes.push_back({"Products hold " + difference->products + ", reactants " + difference->reactants,
                     "the reaction free energy is not balanced"});
  return notes;
}

}  // namespace korvan
