#include "core/molecule/elements.h"

#include <array>

#include "core/text/ascii_case.h"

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

struct IsotopeMass {
  int atomic_number;
  double mass_amu;
};

// clang-format off
constexpr std::array<IsotopeMass, 46> ISOTOPE_MASSES = {{
    {1, 1.00782503}, {2, 4.00260325}, {3, 7.01600344}, {4, 9.01218307}, {5, 11.0093054}, {6, 12.0},
    {7, 14.0030740}, {8, 15.9949146}, {9, 18.9984032}, {10, 19.9924402}, {11, 22.9897693}, {12, 23.9850417},
    {13, 26.9815385}, {14, 27.9769265}, {15, 30.9737620}, {16, 31.9720712}, {17, 34.9688527}, {18, 39.9623831},
    {19, 38.9637065}, {20, 39.9625909}, {21, 44.9559083}, {22, 47.9479420}, {23, 50.9439570}, {24, 51.9405062},
    {25, 54.9380439}, {26, 55.9349363}, {27, 58.9331943}, {28, 57.9353424}, {29, 62.9295977}, {30, 63.9291420},
    {31, 68.9255735}, {32, 73.9211778}, {33, 74.9215946}, {34, 79.9165218}, {35, 78.9183376}, {36, 83.9114977},
    {37, 84.9117897}, {38, 87.9056125}, {49, 114.903879}, {50, 119.902202}, {51, 120.903812}, {52, 129.906222},
    {53, 126.904472}, {54, 131.904155}, {55, 132.905452}, {56, 137.905247},
}};
// clang-format on

}  // namespace

std::optional<std::string_view> element_symbol(int atomic_number) {
  if (atomic_number < 1 || atomic_number > ELEMENT_COUNT) return std::nullopt;
  return SYMBOLS[static_cast<std::size_t>(atomic_number - 1)];
}

std::optional<int> atomic_number_of(std::string_view symbol) {
  if (symbol.empty() || symbol.size() > 2) return std::nullopt;
  for (std::size_t i = 0; i < SYMBOLS.size(); ++i) {
    if (ascii_equal_ignoring_case(SYMBOLS[i], symbol)) return static_cast<int>(i) + 1;
  }
  return std::nullopt;
}

std::optional<double> most_abundant_isotope_mass_amu(int atomic_number) {
  for (const IsotopeMass& isotope : ISOTOPE_MASSES)
    if (isotope.atomic_number == atomic_number) return isotope.mass_amu;
  return std::nullopt;
}

}  // namespace korvan
