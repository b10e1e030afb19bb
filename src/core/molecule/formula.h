#pragma once
// The composition of a set of atoms: how many of each element, and its
// formula in Hill order.

#include <map>
#include <string>
#include <vector>

#include "core/molecule/geometry.h"

namespace korvan {

// Atomic number -> number of atoms.
using ElementCounts = std::map<int, int>;

ElementCounts element_counts(const std::vector<GeometryAtom>& atoms);
// The counts of two sets of atoms together (two reactants, two products).
ElementCounts combined(const ElementCounts& a, const ElementCounts& b);

// Hill order: carbon first, hydrogen next, then the rest by symbol; without
// carbon, every element by symbol ("CH4", "C6H6O", "ClH", "H2O"). A count
// of one is not written. Empty for no atoms.
std::string hill_formula(const ElementCounts& counts);

}  // namespace korvan
