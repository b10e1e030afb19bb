#pragma once
// Parses the TeX math subset that the About window's formulas use.

#include <QString>
#include <optional>

#include "gui/mathtext/math_list.h"

namespace korvan::gui::mathtext {

struct ParsedFormula {
  std::optional<MathList> list;  // no value when the formula cannot be parsed
  QString error;                 // why, when it cannot
};

// `formula` is one math formula between dollar signs, e.g. "$k_B\,T$".
ParsedFormula parse_formula(const QString& formula);

}  // namespace korvan::gui::mathtext
