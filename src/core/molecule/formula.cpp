#include "core/molecule/formula.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "core/molecule/elements.h"

namespace korvan {

ElementCounts element_counts(const std::vector<GeometryAtom>& atoms) {
  ElementCounts counts;
  for (const GeometryAtom& atom : atoms) ++counts[atom.atomic_number];
  return counts;
}

ElementCounts combined(const ElementCounts& a, const ElementCounts& b) {
  ElementCounts sum = a;
  for (const auto& [element, count] : b) sum[element] += count;
  return sum;
}

std::string hill_formula(const ElementCounts& counts) {
  constexpr int CARBON = 6, HYDROGEN = 1;
  const bool has_carbon = counts.count(CARBON) > 0;
  std::vector<std::pair<std::string_view, int>> parts;
  std::vector<std::pair<std::string_view, int>> rest;
  for (const auto& [element, count] : counts) {
    if (count <= 0) continue;
    const std::string_view symbol = element_symbol(element).value_or("X");
    if (has_carbon && (element == CARBON || element == HYDROGEN))
      parts.emplace_back(symbol, count);
    else
      rest.emplace_back(symbol, count);
  }
  // Atomic number order put H before C; Hill order wants C first.
  std::reverse(parts.begin(), parts.end());
  std::sort(rest.begin(), rest.end());
  parts.insert(parts.end(), rest.begin(), rest.end());
  std::string formula;
  for (const auto& [symbol, count] : parts) {
    formula += symbol;
    if (count > 1) formula += std::to_string(count);
  }
  return formula;
}

}  // namespace korvan
