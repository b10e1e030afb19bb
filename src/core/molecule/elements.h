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

}  // namespace korvan
