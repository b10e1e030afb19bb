#pragma once
// The parsed form of a TeX math formula: a list of atoms, each with an
// optional superscript and subscript, as in TeX's math lists.

#include <QString>
#include <optional>
#include <variant>
#include <vector>

namespace korvan::gui::mathtext {

// TeX's atom classes; they decide the space between neighbouring atoms.
enum class AtomClass { Ord, Op, Bin, Rel, Open, Close, Punct, Inner };

struct Atom;
using MathList = std::vector<Atom>;

// Characters drawn in one face: a letter, a digit, a symbol, an operator
// name such as "exp" or an upright word such as "TST".
struct Glyphs {
  QString text;
  bool italic = false;
};

// A braced subformula, also the body of \mathrm{...}.
struct Group {
  MathList body;
};

struct Fraction {
  MathList numerator;
  MathList denominator;
};

// \left<delimiter> ... \right<delimiter>; an empty delimiter is TeX's "." (none).
struct Delimited {
  QString left;
  QString right;
  MathList body;
};

// Explicit space such as \, or \quad, in ems of the current size; it takes
// no part in the spacing between atoms.
struct Kern {
  double em = 0;
};

struct Atom {
  AtomClass kind = AtomClass::Ord;
  std::variant<Glyphs, Group, Fraction, Delimited, Kern> nucleus;
  std::optional<MathList> superscript;
  std::optional<MathList> subscript;

  bool is_kern() const { return std::holds_alternative<Kern>(nucleus); }
};

}  // namespace korvan::gui::mathtext
