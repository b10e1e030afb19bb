#pragma once
// The units a rate constant or an equilibrium constant is given in. Korvan
// computes concentrations in mol/L (M, the 1 M standard state of ΔG‡ and
// ΔG); gas-phase kinetics counts molecules per cm³ instead:
// 1 M = N_A / (1000 cm³) = 6.02214076e20 molecule cm⁻³. A rate constant of
// n reactants is in M^(1-n) s⁻¹ (s⁻¹ for one, M⁻¹ s⁻¹ for two), or in
// (cm³ molecule⁻¹)^(n-1) s⁻¹; a unimolecular one is s⁻¹ in both.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/thermo/physical_constants.h"

namespace korvan {

enum class RateUnits { molar, molecule };
// The choices' names in the enum's order, as `--units` takes them.
inline constexpr std::array<std::string_view, 2> RATE_UNITS_NAMES = {"molar", "molecule"};

// "molar" or "molecule"; none for any other text.
std::optional<RateUnits> rate_units_named(std::string_view name);

// Molecules per cm³ in a 1 M solution or gas: N_A (CODATA 2018, exact) over
// 1000 cm³ per litre.
inline constexpr double MOLECULES_PER_CM3_PER_MOLAR = codata2018::AVOGADRO_PER_MOL / 1000.0;

// A quantity in M^power (a concentration to that power) in `units`: itself
// for molar; for molecule, in (molecule cm⁻³)^power.
double concentration_power_in(double value, int power, RateUnits units);

// A rate constant of `reactant_count` reactants, computed in M^(1-n) s⁻¹, in
// `units`: a bimolecular one divided by 6.02214076e20 for molecule.
double rate_in(double rate, int reactant_count, RateUnits units);

// The units of a rate constant of `reactant_count` (at least 1) reactants,
// as JSON and CSV name them: "s-1", "M-1 s-1", "M-2 s-1"; for molecule
// "s-1", "cm3 molecule-1 s-1", "cm6 molecule-2 s-1".
std::string rate_units_text(int reactant_count, RateUnits units);
// The same as tables and plots show them: "s⁻¹", "M⁻¹ s⁻¹",
// "cm³ molecule⁻¹ s⁻¹".
std::string rate_units_symbol(int reactant_count, RateUnits units);

// The units of a concentration to the power `power`, as JSON names them:
// "1" for 0 (a number without units), "M", "M-1", "M2"; for molecule
// "molecule cm-3", "cm3 molecule-1", "molecule2 cm-6".
std::string concentration_power_text(int power, RateUnits units);
// The same as tables show them: "1", "M⁻¹", "cm³ molecule⁻¹", "molecule cm⁻³".
std::string concentration_power_symbol(int power, RateUnits units);

}  // namespace korvan
