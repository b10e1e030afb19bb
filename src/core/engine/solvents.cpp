#include "core/engine/solvents.h"

#include <algorithm>
#include <string>

#include "core/text/ascii_case.h"
#include "core/text/trim.h"

namespace korvan {

std::optional<double> table_viscosity(std::string_view name) {
  for (const Solvent& solvent : SOLVENTS)
    if (solvent.name == name) return solvent.viscosity_pa_s;
  return std::nullopt;
}

bool equals_other(std::string_view solvent) {
  constexpr std::string_view other = "other";
  const std::string_view trimmed = trim_blanks(solvent);
  return ascii_equal_ignoring_case(trimmed, other);
}

std::string solvent_choices() {
  std::string text;
  for (const Solvent& solvent : SOLVENTS) text += std::string(solvent.name) + ", ";
  text.erase(text.size() - 2);
  return text + " or other";
}

}  // namespace korvan
