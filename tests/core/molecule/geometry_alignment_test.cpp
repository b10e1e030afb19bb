#include "core/molecule/geometry_alignment.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korvan {
namespace {

Geometry geometry(std::vector<GeometryAtom> atoms) { return Geometry{std::move(atoms), 0}; }

// Water-like three atoms, and the same turned 90 degrees about z and moved.
const Geometry BENT = geometry({{8, {0.0, 0.0, 0.1}}, {1, {0.76, 0.0, -0.47}}, {1, {-0.76, 0.0, -0.47}}});
const Geometry BENT_TURNED = geometry({{8, {5.0, 1.0, 2.1}}, {1, {5.0, 1.76, 1.53}}, {1, {5.0, 0.24, 1.53}}});

TEST(GeometryAlignment, DistancesAfterTheBestSuperposition) {
  struct Case {
    const char* name;
    Geometry a, b;
    double rms;
  } cases[] = {
      {"a turned and moved copy", BENT, BENT_TURNED, 0.0},
      // Both end atoms 0.1 Å further out along the axis: nothing aligns it away.
      {"a stretched diatomic", geometry({{6, {-1.0, 0.0, 0.0}}, {8, {1.0, 0.0, 0.0}}}),
       geometry({{6, {0.0, -1.1, 0.0}}, {8, {0.0, 1.1, 0.0}}}), 0.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<double> rms = aligned_rms_angstrom(c.a, c.b);
    ASSERT_TRUE(rms);
    EXPECT_NEAR(*rms, c.rms, 1e-9);
  }
}

TEST(GeometryAlignment, AMirrorImageIsNoRotation) {
  // Four atoms of a chiral tetrahedron and its mirror image: no proper
  // rotation superposes them, so the distance stays well above zero.
  const Geometry chiral = geometry({{6, {0, 0, 0}}, {1, {1, 0, 0}}, {9, {0, 1.2, 0}}, {17, {0, 0, 1.5}}});
  const Geometry mirror = geometry({{6, {0, 0, 0}}, {1, {-1, 0, 0}}, {9, {0, 1.2, 0}}, {17, {0, 0, 1.5}}});
  EXPECT_GT(*aligned_rms_angstrom(chiral, mirror), 0.1);
}

TEST(GeometryAlignment, AtomsInAnotherOrderOrCountGiveNone) {
  const Geometry reordered = geometry({BENT.atoms[1], BENT.atoms[0], BENT.atoms[2]});
  EXPECT_FALSE(aligned_rms_angstrom(BENT, reordered));
  EXPECT_FALSE(aligned_rms_angstrom(BENT, geometry({BENT.atoms[0]})));
  EXPECT_FALSE(aligned_rms_angstrom(geometry({}), geometry({})));
}

}  // namespace
}  // namespace korvan
