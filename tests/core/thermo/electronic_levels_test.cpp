// Electronic levels: the spin-orbit table, levels as typed, and q_el.

#include "core/thermo/electronic_levels.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korvan {
namespace {

TEST(ElectronicLevels, TheTablesLevelsAreMeasuredFromTheTermsMean) {
  // Cl 2P: 2P3/2 (g = 4) at 0, 2P1/2 (g = 2) at 882.352 cm-1; the mean is
  // 2 * 882.352 / 6 = 294.117333 cm-1.
  const std::optional<std::vector<ElectronicLevel>> chlorine = spin_orbit_levels(17, 2);
  ASSERT_TRUE(chlorine.has_value());
  ASSERT_EQ(chlorine->size(), 2u);
  EXPECT_EQ((*chlorine)[0].degeneracy, 4);
  EXPECT_NEAR((*chlorine)[0].energy_cm1, -294.117333333, 1e-6);
  EXPECT_NEAR((*chlorine)[1].energy_cm1, 588.234666667, 1e-6);
  // Every element the table promises, each with 2S+1 (2L+1) states in all.
  const struct {
    int atomic_number, multiplicity;
    double states;
  } terms[] = {{1, 2, 2},  {5, 2, 6},  {6, 3, 9},  {7, 4, 4},  {8, 3, 9},  {9, 2, 6},
               {13, 2, 6}, {14, 3, 9}, {15, 4, 4}, {16, 3, 9}, {17, 2, 6}, {31, 2, 6},
               {32, 3, 9}, {33, 4, 4}, {34, 3, 9}, {35, 2, 6}, {53, 2, 6}};
  for (const auto& term : terms) {
    const std::optional<std::vector<ElectronicLevel>> levels = spin_orbit_levels(term.atomic_number, term.multiplicity);
    ASSERT_TRUE(levels.has_value()) << term.atomic_number;
    double states = 0, weighted = 0;
    for (const ElectronicLevel& level : *levels) {
      states += level.degeneracy;
      weighted += level.degeneracy * level.energy_cm1;
    }
    EXPECT_EQ(states, term.states) << term.atomic_number;
    EXPECT_NEAR(weighted, 0.0, 1e-9) << term.atomic_number;
  }
  // Another multiplicity (singlet O), or an element not in the table: none.
  EXPECT_FALSE(spin_orbit_levels(8, 1).has_value());
  EXPECT_FALSE(spin_orbit_levels(54, 1).has_value());
}

TEST(ElectronicLevels, LevelsAsTyped) {
  const std::optional<std::vector<ElectronicLevel>> hydroxyl = read_levels("2:0,2:139.2");
  ASSERT_TRUE(hydroxyl.has_value());
  ASSERT_EQ(hydroxyl->size(), 2u);
  EXPECT_EQ((*hydroxyl)[1].degeneracy, 2);
  EXPECT_EQ((*hydroxyl)[1].energy_cm1, 139.2);
  for (const char* refused : {"", "2", "2:", "0:0", "-1:0", "2:0,", "2:inf", "two:0", "2:0;2:1"})
    EXPECT_FALSE(read_levels(refused).has_value()) << refused;
}

TEST(ElectronicLevels, PartitionFunctionAndItsTerms) {
  // One level: q = g, S/k = ln g, no thermal energy.
  const ElectronicTerms single = electronic_terms({{3, 0}}, 298.15);
  EXPECT_DOUBLE_EQ(single.partition_function, 3.0);
  EXPECT_DOUBLE_EQ(single.entropy_over_k, std::log(3.0));
  EXPECT_DOUBLE_EQ(single.energy_over_kT, 0.0);
  // OH 2Pi: 2 + 2 exp(-139.2 hc/kT) at 300 K, hc/k = 1.438776877 cm K.
  const double x = 139.2 * 1.438776877 / 300.0;
  const ElectronicTerms hydroxyl = electronic_terms({{2, 0}, {2, 139.2}}, 300.0);
  EXPECT_NEAR(hydroxyl.partition_function, 2 + 2 * std::exp(-x), 1e-9);
  EXPECT_NEAR(hydroxyl.energy_over_kT, 2 * x * std::exp(-x) / (2 + 2 * std::exp(-x)), 1e-9);
  // Levels far above kT do not overflow.
  EXPECT_NEAR(electronic_terms({{1, -1e6}, {1, 0}}, 1.0).entropy_over_k, 0.0, 1e-12);
}

}  // namespace
}  // namespace korvan
