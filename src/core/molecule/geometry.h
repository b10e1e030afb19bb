#pragma once
// A job's geometry: its atoms, each an atomic number and a place in Å, as the
// job printed them last.

#include <array>
#include <vector>

namespace korvan {

struct GeometryAtom {
  int atomic_number = 0;
  std::array<double, 3> position_angstrom{};
};

struct Geometry {
  std::vector<GeometryAtom> atoms;
  long long line = 0;  // of the block's heading
};

}  // namespace korvan
