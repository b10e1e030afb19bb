#pragma once
// Rotational temperatures from a geometry, for the ORCA outputs that print
// no rotational constants (ORCA 4.0's semiempirical frequency jobs).

#include <vector>

#include "core/orca/orca_job.h"

namespace korvan::orca {

// Theta_i = h^2 / (8 pi^2 I_i k) of the principal moments I_i of the masses
// about their centre: three for a nonlinear molecule, one for a linear one
// (two equal moments and one of zero), none for an atom, an empty geometry,
// or a geometry with a mass that is not positive or a place that is not finite.
std::vector<double> rotational_temperatures_K(const std::vector<MassPoint>& atoms);

}  // namespace korvan::orca
