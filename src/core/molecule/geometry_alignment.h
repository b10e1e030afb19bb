#pragma once
// How far apart two geometries of one molecule are: the root-mean-square
// distance between their atoms after the best superposition (translation and
// rotation, Kabsch's method: W. Kabsch, Acta Cryst. A32 (1976) 922).

#include <optional>

#include "core/molecule/geometry.h"

namespace korvan {

// The RMS distance in Å after aligning `b` onto `a`; none when they do not list
// the same elements in the same order (nothing tells which atom is which).
std::optional<double> aligned_rms_angstrom(const Geometry& a, const Geometry& b);

}  // namespace korvan
