#pragma once
// The geometries of Cl + CH4 -> Cl...H...CH3 -> HCl + CH3 for species built
// in memory: methane (Td) and the C3v transition state, the hydrogens at
// 0.63 A = 1.09 / sqrt(3) from the carbon on each axis.

#include <vector>

#include "core/molecule/geometry.h"

namespace korvan::testing_support {

inline const std::vector<GeometryAtom> METHANE = {{6, {0, 0, 0}},
                                                  {1, {0.63, 0.63, 0.63}},
                                                  {1, {0.63, -0.63, -0.63}},
                                                  {1, {-0.63, 0.63, -0.63}},
                                                  {1, {-0.63, -0.63, 0.63}}};
inline const std::vector<GeometryAtom> TRANSITION_STATE = {
    {17, {0, 0, -2.9}},  {1, {0, 0, -1.45}},           {6, {0, 0, 0}},
    {1, {1.03, 0, 0.3}}, {1, {-0.515, 0.891995, 0.3}}, {1, {-0.515, -0.891995, 0.3}}};
inline const std::vector<GeometryAtom> CHLORINE = {{17, {0, 0, 0}}};
inline const std::vector<GeometryAtom> HYDROGEN_CHLORIDE = {{1, {0, 0, 0}}, {17, {0, 0, 1.27}}};
inline const std::vector<GeometryAtom> METHYL = {
    {6, {0, 0, 0}}, {1, {1.08, 0, 0}}, {1, {-0.54, 0.935307, 0}}, {1, {-0.54, -0.935307, 0}}};

}  // namespace korvan::testing_support
