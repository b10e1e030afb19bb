#pragma once
// The point group of a geometry (Schoenflies symbol) and the rotational
// symmetry number that follows from it.
//
// Two atoms are images of each other under an operation when the image of
// one lies within SYMMETRY_TOLERANCE_ANGSTROM of the other (and they are of
// one element). Optimised structures are symmetric to far better than this,
// and a transition state optimised without symmetry that is almost symmetric
// (every atom within the tolerance of its image) is taken as symmetric: a
// saddle point's small deviations from a symmetric structure are the
// optimiser's noise, and its rotational symmetry is that of the symmetric
// structure.

#include <optional>
#include <string>
#include <vector>

#include "core/molecule/geometry.h"

namespace korvan {

inline constexpr double SYMMETRY_TOLERANCE_ANGSTROM = 0.03;

struct PointGroup {
  // "C1", "Cs", "Ci", "C3", "C3v", "C2h", "D2", "D6h", "D3d", "S4", "T", "Td",
  // "Th", "O", "Oh", "I", "Ih", "Cinfv", "Dinfh"; "Kh" for a single atom.
  std::string name;
  // Rotational symmetry number sigma: C1, Ci, Cs 1; Cn, Cnv, Cnh n; Dn, Dnh,
  // Dnd 2n; S2n n; T, Td, Th 12; O, Oh 24; I, Ih 60; Cinfv 1; Dinfh 2; an
  // atom 1.
  int symmetry_number = 1;
};

// None for no atoms, or for a place that is not finite.
std::optional<PointGroup> find_point_group(const std::vector<GeometryAtom>& atoms,
                                           double tolerance_angstrom = SYMMETRY_TOLERANCE_ANGSTROM);

}  // namespace korvan
