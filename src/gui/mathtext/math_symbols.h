#pragma once
// The commands and characters the parser knows, with their atom classes.

#include <QString>
#include <QStringView>
#include <optional>

#include "gui/mathtext/math_list.h"

namespace korvan::gui::mathtext {

struct SymbolInfo {
  QString text;  // what is drawn
  AtomClass kind;
  bool italic;  // italic unless \mathrm; upright regardless when false
};

// \alpha ... \Omega, \approx, \cdot, \pm, ...; no value for an unknown name.
std::optional<SymbolInfo> symbol_command(QStringView name);

// A character typed directly: letters are italic Ords, "+" a Bin, "=" a Rel...
SymbolInfo symbol_character(QChar c);

// \exp, \ln, \log, ...: set upright as operators.
bool is_operator_name(QStringView name);

// \, \; \! \quad ...: the space in ems; no value if `name` is no spacing command.
std::optional<double> spacing_command(QStringView name);

// The delimiter that \left or \right names by `name` ("(" or "langle" ...).
std::optional<QString> delimiter_name(QStringView name);

}  // namespace korvan::gui::mathtext
