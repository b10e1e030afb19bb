#pragma once
// The solvents a diffusion-limited run knows, with their viscosities: the one
// table that the pathway record, the window's drop-down list and the command
// line's help all read.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace korvan {

struct Solvent {
  std::string_view name;
  double viscosity_pa_s;
};

// Viscosities as the method has always stated them (Pa·s, near 25 °C).
inline constexpr std::array<Solvent, 4> SOLVENTS = {{
    {"Benzene", 0.000604},
    {"Gas phase (Air)", 1.8e-05},
    {"Pentyl ethanoate", 0.000862},
    {"Water", 0.000891},
}};

// The table's gas: no solvent cage, so no cage correction belongs to it.
inline constexpr std::string_view GAS_PHASE_SOLVENT = "Gas phase (Air)";

// The last entry of the window's list: the solvent whose viscosity the user types.
inline constexpr std::string_view OTHER_SOLVENT = "Other";

// The viscosity of the solvent named exactly so (letter case and blanks
// count); none for any other name.
std::optional<double> table_viscosity(std::string_view name);

// True for "other" in any letter case, with blanks around it allowed: the
// solvent that takes the user's own viscosity.
bool equals_other(std::string_view solvent);

// "Benzene, Gas phase (Air), Pentyl ethanoate, Water or other", for help texts.
std::string solvent_choices();

}  // namespace korvan
