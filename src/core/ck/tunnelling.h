#pragma once
// The tunnelling factor a pathway calculation applies.

#include <array>
#include <optional>
#include <string_view>

namespace korvan::CK {

enum class Tunnelling {
  eckart,  // the unsymmetrical Eckart barrier of tst (the runs' own)
  wigner,  // Wigner's first correction, from the imaginary frequency alone
  none,    // kappa = 1
};

// The names of the factors in the enum's order: the command-line choices, the
// help, the window's drop-down and the JSON all read them here.
inline constexpr std::array<std::string_view, 3> TUNNELLING_NAMES = {"eckart", "wigner", "none"};

std::string_view tunnelling_name(Tunnelling tunnelling);
std::optional<Tunnelling> tunnelling_from_name(std::string_view name);

// E. Wigner, Z. Phys. Chem. B 1932, 19, 203: kappa = 1 + U^2/24 with
// U = h c |nu| / (k_B T), the reduced imaginary frequency tst also gives.
double wigner_kappa(double U);

}  // namespace korvan::CK
