#include "gui/mathtext/math_symbols.h"

#include <array>
#include <utility>

namespace korvan::gui::mathtext {

namespace {

struct NamedSymbol {
  const char* name;
  char16_t code;
  AtomClass kind;
  bool italic;
};

// Lower-case Greek is italic and upper-case Greek upright, as in TeX.
// clang-format off
constexpr std::array kNamedSymbols{
    NamedSymbol{"alpha", u'α', AtomClass::Ord, true},
    NamedSymbol{"beta", u'β', AtomClass::Ord, true},
    NamedSymbol{"gamma", u'γ', AtomClass::Ord, true},
    NamedSymbol{"delta", u'δ', AtomClass::Ord, true},
    NamedSymbol{"epsilon", u'ϵ', AtomClass::Ord, true},
    NamedSymbol{"varepsilon", u'ε', AtomClass::Ord, true},
    NamedSymbol{"zeta", u'ζ', AtomClass::Ord, true},
    NamedSymbol{"eta", u'η', AtomClass::Ord, true},
    NamedSymbol{"theta", u'θ', AtomClass::Ord, true},
    NamedSymbol{"vartheta", u'ϑ', AtomClass::Ord, true},
    NamedSymbol{"iota", u'ι', AtomClass::Ord, true},
    NamedSymbol{"kappa", u'κ', AtomClass::Ord, true},
    NamedSymbol{"lambda", u'λ', AtomClass::Ord, true},
    NamedSymbol{"mu", u'μ', AtomClass::Ord, true},
    NamedSymbol{"nu", u'ν', AtomClass::Ord, true},
    NamedSymbol{"xi", u'ξ', AtomClass::Ord, true},
    NamedSymbol{"omicron", u'ο', AtomClass::Ord, true},
    NamedSymbol{"pi", u'π', AtomClass::Ord, true},
    NamedSymbol{"varpi", u'ϖ', AtomClass::Ord, true},
    NamedSymbol{"rho", u'ρ', AtomClass::Ord, true},
    NamedSymbol{"varrho", u'ϱ', AtomClass::Ord, true},
    NamedSymbol{"sigma", u'σ', AtomClass::Ord, true},
    NamedSymbol{"varsigma", u'ς', AtomClass::Ord, true},
    NamedSymbol{"tau", u'τ', AtomClass::Ord, true},
    NamedSymbol{"upsilon", u'υ', AtomClass::Ord, true},
    NamedSymbol{"phi", u'ϕ', AtomClass::Ord, true},
    NamedSymbol{"varphi", u'φ', AtomClass::Ord, true},
    NamedSymbol{"chi", u'χ', AtomClass::Ord, true},
    NamedSymbol{"psi", u'ψ', AtomClass::Ord, true},
    NamedSymbol{"omega", u'ω', AtomClass::Ord, true},
    NamedSymbol{"Alpha", u'Α', AtomClass::Ord, false},
    NamedSymbol{"Beta", u'Β', AtomClass::Ord, false},
    NamedSymbol{"Gamma", u'Γ', AtomClass::Ord, false},
    NamedSymbol{"Delta", u'Δ', AtomClass::Ord, false},
    NamedSymbol{"Epsilon", u'Ε', AtomClass::Ord, false},
    NamedSymbol{"Zeta", u'Ζ', AtomClass::Ord, false},
    NamedSymbol{"Eta", u'Η', AtomClass::Ord, false},
    NamedSymbol{"Theta", u'Θ', AtomClass::Ord, false},
    NamedSymbol{"Iota", u'Ι', AtomClass::Ord, false},
    NamedSymbol{"Kappa", u'Κ', AtomClass::Ord, false},
    NamedSymbol{"Lambda", u'Λ', AtomClass::Ord, false},
    NamedSymbol{"Mu", u'Μ', AtomClass::Ord, false},
    NamedSymbol{"Nu", u'Ν', AtomClass::Ord, false},
    NamedSymbol{"Xi", u'Ξ', AtomClass::Ord, false},
    NamedSymbol{"Omicron", u'Ο', AtomClass::Ord, false},
    NamedSymbol{"Pi", u'Π', AtomClass::Ord, false},
    NamedSymbol{"Rho", u'Ρ', AtomClass::Ord, false},
    NamedSymbol{"Sigma", u'Σ', AtomClass::Ord, false},
    NamedSymbol{"Tau", u'Τ', AtomClass::Ord, false},
    NamedSymbol{"Upsilon", u'Υ', AtomClass::Ord, false},
    NamedSymbol{"Phi", u'Φ', AtomClass::Ord, false},
    NamedSymbol{"Chi", u'Χ', AtomClass::Ord, false},
    NamedSymbol{"Psi", u'Ψ', AtomClass::Ord, false},
    NamedSymbol{"Omega", u'Ω', AtomClass::Ord, false},
    NamedSymbol{"approx", u'≈', AtomClass::Rel, false},
    NamedSymbol{"sim", u'∼', AtomClass::Rel, false},
    NamedSymbol{"simeq", u'≃', AtomClass::Rel, false},
    NamedSymbol{"equiv", u'≡', AtomClass::Rel, false},
    NamedSymbol{"neq", u'≠', AtomClass::Rel, false},
    NamedSymbol{"ne", u'≠', AtomClass::Rel, false},
    NamedSymbol{"leq", u'≤', AtomClass::Rel, false},
    NamedSymbol{"le", u'≤', AtomClass::Rel, false},
    NamedSymbol{"geq", u'≥', AtomClass::Rel, false},
    NamedSymbol{"ge", u'≥', AtomClass::Rel, false},
    NamedSymbol{"propto", u'∝', AtomClass::Rel, false},
    NamedSymbol{"to", u'→', AtomClass::Rel, false},
    NamedSymbol{"rightarrow", u'→', AtomClass::Rel, false},
    NamedSymbol{"cdot", u'⋅', AtomClass::Bin, false},
    NamedSymbol{"times", u'×', AtomClass::Bin, false},
    NamedSymbol{"pm", u'±', AtomClass::Bin, false},
    NamedSymbol{"mp", u'∓', AtomClass::Bin, false},
    NamedSymbol{"div", u'÷', AtomClass::Bin, false},
    NamedSymbol{"infty", u'∞', AtomClass::Ord, false},
    NamedSymbol{"int", u'∫', AtomClass::Op, false},
    NamedSymbol{"sum", u'∑', AtomClass::Op, false},
    NamedSymbol{"partial", u'∂', AtomClass::Ord, false},
    NamedSymbol{"hbar", u'ℏ', AtomClass::Ord, false},
    NamedSymbol{"dagger", u'†', AtomClass::Ord, false},
    NamedSymbol{"ddagger", u'‡', AtomClass::Ord, false},
    NamedSymbol{"circ", u'∘', AtomClass::Bin, false},
    NamedSymbol{"prime", u'′', AtomClass::Ord, false},
    NamedSymbol{"{", u'{', AtomClass::Open, false},
    NamedSymbol{"}", u'}', AtomClass::Close, false},
    NamedSymbol{"%", u'%', AtomClass::Ord, false},
    NamedSymbol{"#", u'#', AtomClass::Ord, false},
    NamedSymbol{"&", u'&', AtomClass::Ord, false},
    NamedSymbol{"$", u'$', AtomClass::Ord, false},
    NamedSymbol{"_", u'_', AtomClass::Ord, false},
};
// clang-format on

constexpr std::array kOperatorNames{"exp",  "ln",   "log", "lg",  "sin", "cos", "tan", "sinh",
                                    "cosh", "tanh", "max", "min", "det", "dim", "lim", "arg"};

// TeX's spacing: \, is 3/18 em, \: 4/18, \; 5/18, \! takes 3/18 away.
constexpr std::array<std::pair<const char*, double>, 9> kSpacing{{
    {",", 3.0 / 18.0},
    {":", 4.0 / 18.0},
    {">", 4.0 / 18.0},
    {";", 5.0 / 18.0},
    {"!", -3.0 / 18.0},
    {" ", 1.0 / 3.0},
    {"enspace", 0.5},
    {"quad", 1.0},
    {"qquad", 2.0},
}};

}  // namespace

std::optional<SymbolInfo> symbol_command(QStringView name) {
  for (const auto& symbol : kNamedSymbols) {
    if (name == QLatin1String(symbol.name)) {
      return SymbolInfo{QString(QChar(symbol.code)), symbol.kind, symbol.italic};
    }
  }
  return std::nullopt;
}

SymbolInfo symbol_character(QChar c) {
  switch (c.unicode()) {
    case '+':
      return {QStringLiteral("+"), AtomClass::Bin, false};
    case '-':
      return {QString(QChar(u'−')), AtomClass::Bin, false};
    case '*':
      return {QString(QChar(u'∗')), AtomClass::Bin, false};
    case '=':
    case '<':
    case '>':
    case ':':
      return {QString(c), AtomClass::Rel, false};
    case '(':
    case '[':
      return {QString(c), AtomClass::Open, false};
    case ')':
    case ']':
    case '!':
    case '?':
      return {QString(c), AtomClass::Close, false};
    case ',':
    case ';':
      return {QString(c), AtomClass::Punct, false};
    case '\'':
      return {QString(QChar(u'′')), AtomClass::Ord, false};
    case u'≈':
    case u'≤':
    case u'≥':
    case u'≠':
      return {QString(c), AtomClass::Rel, false};
    case u'·':
    case u'⋅':
    case u'×':
    case u'±':
    case u'−':
      return {QString(c), AtomClass::Bin, false};
    default:
      break;
  }
  const bool upright_letter = c.isUpper() && c.script() == QChar::Script_Greek;
  return {QString(c), AtomClass::Ord, c.isLetter() && !upright_letter};
}

bool is_operator_name(QStringView name) {
  for (const char* op : kOperatorNames) {
    if (name == QLatin1String(op)) return true;
  }
  return false;
}

std::optional<double> spacing_command(QStringView name) {
  for (const auto& [command, em] : kSpacing) {
    if (name == QLatin1String(command)) return em;
  }
  return std::nullopt;
}

std::optional<QString> delimiter_name(QStringView name) {
  static const std::array<std::pair<const char*, char16_t>, 9> kDelimiters{{
      {"{", u'{'},
      {"}", u'}'},
      {"lbrace", u'{'},
      {"rbrace", u'}'},
      {"langle", u'⟨'},
      {"rangle", u'⟩'},
      {"vert", u'|'},
      {"|", u'‖'},
      {"Vert", u'‖'},
  }};
  for (const auto& [command, code] : kDelimiters) {
    if (name == QLatin1String(command)) return QString(QChar(code));
  }
  return std::nullopt;
}

}  // namespace korvan::gui::mathtext
