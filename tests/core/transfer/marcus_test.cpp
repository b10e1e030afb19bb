// The Marcus formulas against hand values: ΔG‡ = (λ/4)(1 + ΔG°/λ)² and
// k = (k_B T/h) exp(−ΔG‡/RT), evaluated with python3's decimal module at 40
// digits with the CODATA 2018 constants.
#include "core/transfer/marcus.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct MarcusCase {
  const char* name;
  double delta_g, lambda, temperatureK;
  double activation, rate;
  bool inverted;
};

// clang-format off
constexpr MarcusCase CASES[] = {
    {"exergonic, normal region", -5.0, 20.0, 298.15, 2.8125, 5.391197732801146e+10, false},
    {"endergonic at body temperature", 10.0, 15.0, 310.0, 10.416666666666666667, 2.928136239526439e+05, false},
    {"inverted region", -30.0, 12.0, 298.15, 6.75, 7.006122588498579e+07, true},
    {"thermoneutral: a quarter of lambda", 0.0, 40.0, 250.0, 10.0, 9.439491474065602e+03, false},
};
// clang-format on

TEST(Marcus, BarrierRateAndRegionMatchHandValues) {
  for (const MarcusCase& c : CASES) {
    SCOPED_TRACE(c.name);
    const double activation = korvan::marcus_activation_free_energy(c.delta_g, c.lambda);
    EXPECT_NEAR(activation, c.activation, 1e-12 * c.activation);
    EXPECT_NEAR(korvan::marcus_rate_constant(activation, c.temperatureK), c.rate, 1e-12 * c.rate);
    EXPECT_EQ(korvan::in_inverted_region(c.delta_g, c.lambda), c.inverted);
  }
}

TEST(Marcus, BarrierVanishesWhereMinusDeltaGEqualsLambda) {
  EXPECT_EQ(korvan::marcus_activation_free_energy(-12.5, 12.5), 0.0);
  EXPECT_FALSE(korvan::in_inverted_region(-12.5, 12.5));
}

TEST(Marcus, NoBarrierWithoutAPositiveReorganisationEnergy) {
  for (const double lambda : {0.0, -3.0, std::nan("")}) {
    SCOPED_TRACE(lambda);
    EXPECT_TRUE(std::isnan(korvan::marcus_activation_free_energy(-5.0, lambda)));
  }
}

TEST(Marcus, FourPointSchemeSubtractsTheAdiabaticFreeEnergy) {
  // ΔE = 12.5 kcal/mol vertical, ΔG° = −19.75: λ = 32.25.
  EXPECT_EQ(korvan::four_point_reorganisation_energy(12.5, -19.75), 32.25);
}

}  // namespace
