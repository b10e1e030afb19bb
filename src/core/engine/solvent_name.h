#pragma once
// Reading the solvent box and the number boxes: surrounding blanks do not count.

#include <string_view>

namespace korvan {

// The text without leading and trailing white space.
std::string_view trim_blanks(std::string_view text);

// True for "other" in any letter case, with blanks around it allowed: the
// solvent that takes the user's own viscosity.
bool equals_other(std::string_view solvent);

}  // namespace korvan
