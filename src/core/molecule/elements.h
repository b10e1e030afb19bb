#pragma once
// The chemical elements by atomic number: their symbols, as both programs
// print them and as a formula writes them.

#include <optional>
#include <string_view>

namespace korvan {

inline constexpr int ELEMENT_COUNT = 118;

// "C" for 6; none outside 1..118.
std::optional<std::string_view> element_symbol(int atomic_number);
// 17 for "Cl" (any letter case, as "CL" or "cl"); none for a text that is no
// element's symbol (a dummy atom "DA", a ghost "H:", a point charge "Q").
std::optional<int> atomic_number_of(std::string_view symbol);

// The mass in amu of the element's most abundant isotope, the one both
// programs give an atom (Cl: 34.96885); none for an element this table does
// not hold (the first 36, Rb to Xe's main-group ones, Cs and Ba, I).
// Masses from the AME2016 atomic mass evaluation (W. J. Huang et al., Chinese
// Phys. C 41, 030002 (2017)), to eight figures.
std::optional<double> most_abundant_isotope_mass_amu(int atomic_number);

}  // namespace korvan
