#pragma once
// Molar fractions of the protonation states of a polyprotic acid at a pH,
// and the checked inputs of that calculation.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvan {

// The fractions of H_nA, H_(n-1)A-, ..., A^(n-) for the n dissociation
// constants `pka` (first dissociation first) at `ph`; they sum to 1. Fraction
// i is the product of the first i constants Ka_j over [H+]^i, normalised over
// all states (the fractional-composition equations of a polyprotic acid, e.g.
// D. C. Harris, Quantitative Chemical Analysis, "Polyprotic Acid-Base
// Equilibria"). Evaluated in base-10 logarithms, log term_i = i pH - sum of
// the first i pKa, shifted by the largest term before exponentiation, so no
// finite input underflows every term or overflows one.
std::vector<double> molar_fractions(const std::vector<double>& pka, double ph);

// A comma-separated list of finite, ascending pKa values ("4.76" or
// "2.15,7.20,12.35"), or the reason it is not one.
struct PkaReading {
  std::vector<double> values;
  std::optional<std::string> problem;
};
PkaReading read_pka_list(std::string_view text);

// One pH ("7.4") or a range FROM:TO:STEP ("0:14:0.5", TO included when a
// whole number of steps reaches it), or the reason it is not one. Range
// values are FROM + i STEP, rounded to the decimals written in FROM and STEP
// so that 0:1:0.1 gives 0.3 and not 0.30000000000000004.
struct PhReading {
  std::vector<double> values;
  bool is_range = false;
  std::optional<std::string> problem;
};
PhReading read_ph_values(std::string_view text);

// At most this many pH values in one range.
inline constexpr std::size_t MAX_PH_VALUES = 100000;

// "HA", "A-" for one constant; "H2A", "HA-", "A2-" for two; and so on.
std::vector<std::string> protonation_state_names(std::size_t pka_count);

}  // namespace korvan
