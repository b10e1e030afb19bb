#include "core/molecule/formula.h"

#include <gtest/gtest.h>

#include "core/molecule/elements.h"

namespace korvan {
namespace {

TEST(Formula, HillOrderPutsCarbonAndHydrogenFirstOnlyWithCarbon) {
  const struct {
    ElementCounts counts;
    std::string formula;
  } cases[] = {
      {{{6, 1}, {1, 4}}, "CH4"},
      {{{1, 6}, {6, 6}, {8, 1}}, "C6H6O"},
      {{{1, 1}, {17, 1}}, "ClH"},
      {{{1, 2}, {8, 1}}, "H2O"},
      {{{6, 2}, {1, 5}, {17, 1}, {35, 2}, {7, 1}}, "C2H5Br2ClN"},
      {{{6, 60}}, "C60"},
      {{{26, 1}, {6, 10}, {1, 10}}, "C10H10Fe"},
      {{{54, 1}}, "Xe"},
      {{}, ""},
  };
  for (const auto& item : cases) EXPECT_EQ(hill_formula(item.counts), item.formula);
}

TEST(Formula, CountsOfTwoSpeciesAddUp) {
  const ElementCounts chlorine = element_counts({{17, {0, 0, 0}}});
  const ElementCounts methane =
      element_counts({{6, {0, 0, 0}}, {1, {1, 0, 0}}, {1, {0, 1, 0}}, {1, {0, 0, 1}}, {1, {1, 1, 1}}});
  EXPECT_EQ(hill_formula(combined(chlorine, methane)), "CH4Cl");
}

TEST(Elements, SymbolsAndAtomicNumbersAgreeInAnyLetterCase) {
  EXPECT_EQ(element_symbol(1), "H");
  EXPECT_EQ(element_symbol(17), "Cl");
  EXPECT_EQ(element_symbol(54), "Xe");
  EXPECT_EQ(element_symbol(79), "Au");
  EXPECT_EQ(element_symbol(118), "Og");
  EXPECT_FALSE(element_symbol(0).has_value());
  EXPECT_FALSE(element_symbol(119).has_value());
  EXPECT_EQ(atomic_number_of("Cl"), 17);
  EXPECT_EQ(atomic_number_of("CL"), 17);
  EXPECT_EQ(atomic_number_of("br"), 35);
  EXPECT_EQ(atomic_number_of("W"), 74);
  for (const char* not_an_element : {"DA", "Q", "H:", "", "Xx", "Cla"})
    EXPECT_FALSE(atomic_number_of(not_an_element).has_value()) << not_an_element;
}

}  // namespace
}  // namespace korvan
