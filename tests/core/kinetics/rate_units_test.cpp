// The units of rate and equilibrium constants, and the conversion to
// molecule units: 1 M = 6.02214076e23 / 1000 cm^3 = 6.02214076e20 molecule
// cm^-3 (N_A exact in the 2019 SI).
#include "core/kinetics/rate_units.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/kinetics/reaction_equilibrium.h"

namespace korvan {
namespace {

constexpr double PER_MOLAR = 6.02214076e20;

TEST(RateUnits, NamesEachOrderInBothUnitsAsTextAndSymbol) {
  struct Case {
    int reactants;
    RateUnits units;
    const char* text;
    const char* symbol;
  };
  const Case cases[] = {
      {1, RateUnits::molar, "s-1", "s⁻¹"},
      {2, RateUnits::molar, "M-1 s-1", "M⁻¹ s⁻¹"},
      {1, RateUnits::molecule, "s-1", "s⁻¹"},
      {2, RateUnits::molecule, "cm3 molecule-1 s-1", "cm³ molecule⁻¹ s⁻¹"},
      {3, RateUnits::molecule, "cm6 molecule-2 s-1", "cm⁶ molecule⁻² s⁻¹"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(rate_units_text(c.reactants, c.units), c.text);
    EXPECT_EQ(rate_units_symbol(c.reactants, c.units), c.symbol);
  }
  EXPECT_EQ(rate_units_named("molecule"), RateUnits::molecule);
  EXPECT_EQ(rate_units_named("molar"), RateUnits::molar);
  EXPECT_EQ(rate_units_named("Molar"), std::nullopt);
}

TEST(RateUnits, ConcentrationPowersOfAnEquilibriumConstant) {
  struct Case {
    int power;
    RateUnits units;
    const char* text;
    const char* symbol;
    double factor;  // of 1 M^power in these units
  };
  const Case cases[] = {
      {-1, RateUnits::molar, "M-1", "M⁻¹", 1.0},
      {0, RateUnits::molar, "1", "1", 1.0},
      {1, RateUnits::molar, "M", "M", 1.0},
      {-1, RateUnits::molecule, "cm3 molecule-1", "cm³ molecule⁻¹", 1 / PER_MOLAR},
      {0, RateUnits::molecule, "1", "1", 1.0},
      {1, RateUnits::molecule, "molecule cm-3", "molecule cm⁻³", PER_MOLAR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(concentration_power_text(c.power, c.units), c.text);
    EXPECT_EQ(concentration_power_symbol(c.power, c.units), c.symbol);
    EXPECT_DOUBLE_EQ(concentration_power_in(2.5, c.power, c.units), 2.5 * c.factor);
  }
  // 1.0e10 M-1 s-1 = 1.0e10 / 6.02214076e20 = 1.6605390671738467e-11 cm3 molecule-1 s-1 (python3).
  EXPECT_DOUBLE_EQ(rate_in(1.0e10, 2, RateUnits::molecule), 1.6605390671738466e-11);
  EXPECT_EQ(rate_in(3.0, 1, RateUnits::molecule), 3.0);
}

// A -> B + C with ΔG = 5 kcal/mol at 300 K and k = 2000 s-1 (python3):
// K = exp(-5 / (0.001987 * 300)) M, k_rev = k/K M-1 s-1.
TEST(ReactionEquilibrium, DissociationGivesKInMolarAndABimolecularReverseRate) {
  const ReactionEquilibrium equilibrium = reaction_equilibrium(5.0, 300.0, 2000.0, 1, 2);
  EXPECT_NEAR(equilibrium.constant, 0.00022761512881629603, 1e-18);
  EXPECT_NEAR(equilibrium.reverse_rate, 8786762.155929288, 1e-6);
  EXPECT_EQ(equilibrium.constant_units(RateUnits::molar), "M");
  EXPECT_EQ(equilibrium.reverse_rate_units(RateUnits::molar), "M-1 s-1");
  EXPECT_NEAR(equilibrium.constant_in(RateUnits::molecule), 1.3707303448372669e+17, 1e3);
  EXPECT_NEAR(equilibrium.reverse_rate_in(RateUnits::molecule), 1.4590761833885277e-14, 1e-28);
  EXPECT_EQ(equilibrium.reverse_rate_units(RateUnits::molecule), "cm3 molecule-1 s-1");
  // Without a rate there is no reverse rate, but still K.
  EXPECT_TRUE(std::isnan(reaction_equilibrium(5.0, 300.0, NaN, 1, 2).reverse_rate));
  // A K past the doubles' range still gives the reverse rate: ΔG = -500
  // kcal/mol at 300 K, k = 1e300 s-1: k_rev = exp(ln 1e300 - 838.78...).
  const ReactionEquilibrium deep = reaction_equilibrium(-500.0, 300.0, 1e300, 1, 1);
  EXPECT_FALSE(std::isfinite(deep.constant));
  EXPECT_NEAR(deep.reverse_rate, 5.249433983066963e-65, 5.249433983066963e-65 * 1e-9);
}

}  // namespace
}  // namespace korvan
