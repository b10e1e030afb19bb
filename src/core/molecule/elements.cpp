#include "core/molecule/elements.h"

#include <array>

namespace korvan {
namespace {

// clang-format off
constexpr std::array<std::string_view, ELEMENT_COUNT> SYMBOLS = {
    "H",                                                                                  "He",
    "Li", "Be",                                                       "B",  "C",  "N",  "O",  "F",  "Ne",
    "Na", "Mg",                                                       "Al", "Si", "P",  "S",  "Cl", "Ar",
    "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn", "Ga", "Ge", "As", "Se", "Br", "Kr",
    "Rb", "Sr", "Y",  "Zr", "Nb", "Mo", "Tc", "Ru", "Rh", "Pd", "Ag", "Cd", "In", "Sn", "Sb", "Te", "I",  "Xe",
    "Cs", "Ba",
    "La", "Ce", "Pr", "Nd", "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er", "Tm", "Yb", "Lu",
                "Hf", "Ta", "W",  "Re", "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi", "Po", "At", "Rn",
    "Fr", "Ra",
    "Ac", "Th", "Pa", "U",  "Np", "Pu", "Am", "Cm", "Bk", "Cf", "Es", "Fm", "Md", "No", "Lr",
                "Rf", "Db", "Sg", "Bh", "Hs", "Mt", "Ds", "Rg", "Cn", "Nh", "Fl", "Mc", "Lv", "Ts", "Og"};
// clang-format on

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::optional<std::string_view> element_symbol(int atomic_number) {
  if (atomic_number < 1 || atomic_number > ELEMENT_COUNT) return std::nullopt;
  return SYMBOLS[static_cast<std::size_t>(atomic_number - 1)];
}

std::optional<int> atomic_number_of(std::string_view symbol) {
  if (symbol.empty() || symbol.size() > 2) return std::nullopt;
  for (std::size_t i = 0; i < SYMBOLS.size(); ++i) {
    const std::string_view known = SYMBOLS[i];
    if (known.size() != symbol.size()) continue;
    bool same = true;
    for (std::size_t k = 0; k < known.size(); ++k) same = same && lower(known[k]) == lower(symbol[k]);
    if (same) return static_cast<int>(i) + 1;
  }
  return std::nullopt;
}

}  // namespace korvan
