#pragma once
// Whether a pathway's species hold the same atoms and charge: a transition
// state must hold exactly the reactants' (a run refuses one that does not,
// as its barrier would be the difference of two unrelated molecules), while
// products that differ only give a note (a user may leave out a product on
// purpose). Atoms come from each job's geometry and the charge from its
// charge line; a species without either is not checked.

#include <optional>
#include <string>
#include <vector>

#include "core/engine/check_failure.h"
#include "core/engine/species_checks.h"

namespace korvan {

// "Run error" naming both formulas and charges when the transition state's
// atoms or charge differ from the reactants'; none otherwise.
std::optional<CheckFailure> transition_state_balance_failure(const LoadedMap& species);

// The formulas of products and reactants that differ in atoms or charge
// ("C2H5O", "C2H6O"; each with its charge when the charges differ), when
// every species has a geometry; none otherwise. The products' note and a
// network's unbalanced step both say it.
struct BalanceDifference {
  std::string products;
  std::string reactants;
};
std::optional<BalanceDifference> products_balance_difference(const LoadedMap& species);

// The notes of the products' balance: "Products hold C2H5O, reactants C2H6O:
// the reaction free energy is not balanced" when they differ, and "Balance
// not checked" naming each species without a geometry when some other
// species has one (a pathway of files with no geometry at all is silent).
std::vector<CheckFailure> balance_notes(const LoadedMap& species);

}  // namespace korvan
