#include "core/engine/ejecucion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/format/number_format.h"
#include "core/math/checked_math.h"
#include "support/species_fixture.h"

namespace korvan {
namespace {

using testing_support::species;
using testing_support::Thermo;
using Species = Ejecucion::Species;

constexpr double F = HARTREE_TO_KCAL;
constexpr double RT_298 = R_GAS_KCAL * 298.15;

// Gibbs, ZPE and enthalpy sums chosen so that the barrier and the reaction
// energy are a few kcal/mol: a pathway that tunnels.
const Species R1 = species({-100.0, -99.95, -99.94, 298.15});
const Species R2 = species({-50.0, -49.97, -49.96, 298.15});
const Species TS = species({-149.98, -149.905, -149.89, 298.15, -1200.5});
const Species P1 = species({-150.01, -149.93, -149.92, 298.15});
const Species P2 = species({-0.5, -0.4, -0.3, 298.15});
// The transition state of a one-reactant step from R1.
const Species TS1 = species({-99.98, -99.935, -99.93, 298.15, -1200.5});

Ejecucion make(Species r1, Species r2, Species ts, Species p1, Species p2, bool cage = false) {
  return Ejecucion("path", std::move(r1), std::move(r2), std::move(ts), std::move(p1), std::move(p2), cage, false, "",
                   0.0, 0.0, 0.0, 1.0);
}

TEST(EjecucionTest, ConstructorDefaultsAndStoredInputs) {
  Ejecucion ej("t", nullptr, nullptr, TS);
  EXPECT_EQ(ej.pathway, "t");
  EXPECT_EQ(ej.title, "t");
  EXPECT_EQ(ej.frequency_negative, -1200.5);
  EXPECT_FALSE(ej.cage_efects);
  EXPECT_FALSE(ej.diffusion);
  EXPECT_EQ(ej.solvent, "");
  EXPECT_TRUE(std::isnan(ej.radius_1) && std::isnan(ej.radius_2) && std::isnan(ej.reaction_distance));
  EXPECT_TRUE(std::isnan(ej.degeneracy) && std::isnan(ej.visc_custom));
  EXPECT_FALSE(ej.PrintData);
  for (const Species& absent : {ej.React_1, ej.React_2, ej.Product_1, ej.product_2}) {
    ASSERT_NE(absent, nullptr);
    EXPECT_FALSE(absent->Thermal_Free_Energies.found());
  }
  for (double result : {ej.dH_react, ej.dHact, ej.Zreact, ej.Zact, ej.Greact, ej.Gact, ej.rateCte})
    EXPECT_TRUE(std::isnan(result));
  EXPECT_TRUE(std::isnan(ej.CalcularTunel.Kappa));
  EXPECT_FALSE(ej.warn_negative_Gact);
}

TEST(EjecucionTest, NoTransitionStateIsATunnelException) {
  try {
    Ejecucion ej("t", R1, nullptr, nullptr, P1);
    FAIL() << "no error";
  } catch (const exception_tunnel& error) {
    const std::string expected =
        "Please check your files are in the correct format,\n if the error persists please contact the administrator";
    EXPECT_EQ(error.message, expected);
    EXPECT_EQ(std::string(error.what()), expected);
  }
}

TEST(EjecucionTest, TemperatureIsProductOnesOrElseTheTransitionStates) {
  const Species cold_product = species({-150.01, -149.93, -149.92, 250.0});
  EXPECT_EQ(make(R1, nullptr, TS, cold_product, nullptr).temp, 250.0);
  // Without product 1 the empty structure has no temperature; the run takes
  // the transition state's, so the free energies stay numbers.
  const Species ts_at_310 = species({-99.98, -99.935, -99.93, 310.0, -1200.5});
  const Species product_2 = species({-100.01, -99.96, -99.95, 298.15});
  Ejecucion ej = make(R1, nullptr, ts_at_310, nullptr, product_2);
  EXPECT_EQ(ej.temp, 310.0);
  ej.run();
  EXPECT_FALSE(std::isnan(ej.Greact));
  EXPECT_FALSE(ej.warn_negative_Gact);
}

TEST(EjecucionTest, FullPathwayMatchesTheWrittenFormulasBitForBit) {
  // Two reactants, one product, cage effects, diffusion in water, degeneracy 2.
  Ejecucion ej("path", R1, R2, TS, P1, nullptr, true, true, "Water", 3.5, 3.5, 7.0, 2.0);
  ej.run();
  EXPECT_EQ(ej.dH_react, -12.550189999993044);
  EXPECT_EQ(ej.dHact, 6.275095000007669);
  EXPECT_EQ(ej.Zreact, -6.27509500000321);
  EXPECT_EQ(ej.Zact, 9.412642500000358);
  EXPECT_EQ(ej.Greact, -8.169247748891108);
  EXPECT_EQ(ej.Gact, 8.109610668633884);
  EXPECT_EQ(ej.CalcularTunel.ALPH1, 17.230316240871428);
  EXPECT_EQ(ej.CalcularTunel.ALPH2, 28.717193734791152);
  EXPECT_EQ(ej.CalcularTunel.U, 5.793197344468062);
  EXPECT_EQ(ej.CalcularTunel.Kappa, 5.380150352322754);
  EXPECT_EQ(ej.Kappa, ej.CalcularTunel.Kappa);
  EXPECT_EQ(ej.rateCte, 74974669.94730672);
}

TEST(EjecucionTest, StandardStateCorrectionsFollowTheSpeciesCount) {
  struct Case {
    const char* name;
    Species r1, r2, p1, p2;
    double Greact, Gact;
  };
  // F (sum of products' or the TS's G - sum of reactants' G) + R T ln((0.08206 T)^dn),
  // evaluated in 40-digit decimal arithmetic (python3's decimal module): the
  // change of the species count by one moves a free energy by R T ln(24.466)
  // = 1.8914 kcal/mol.
  const Case cases[] = {
      {"one to one", R1, nullptr, P1, nullptr, -31381.750095, -31362.92481},
      {"two to one", R1, R2, P1, nullptr, -8.169247748896815, 10.656037251103184},
      {"two to two", R1, R2, P1, P2, -320.029845, 10.656037251103184},
      {"one to two", R1, nullptr, P1, P2, -31693.610692251103, -31362.92481},
      // absent reactant 1 has free energy 0: one reactant
      {"only reactant 2", nullptr, R2, P1, nullptr, -62757.225095, -62738.39981},
  };
  for (const Case& c : cases) {
    Ejecucion ej = make(c.r1, c.r2, TS, c.p1, c.p2);
    ej.run();
    // Far below the printed two decimals; far above the rounding of the sums.
    EXPECT_NEAR(ej.Greact, c.Greact, 1e-7) << c.name;
    EXPECT_NEAR(ej.Gact, c.Gact, 1e-7) << c.name;
  }
}

TEST(EjecucionTest, CageEffectsLowerTheBarrierOnlyWithTwoReactants) {
  Ejecucion two_plain = make(R1, R2, TS, P1, nullptr, false);
  Ejecucion two_cage = make(R1, R2, TS, P1, nullptr, true);
  two_plain.run();
  two_cage.run();
  // R T (ln 200 - 1) at 298.15 K, in 40-digit decimal arithmetic.
  EXPECT_NEAR(two_plain.Gact - two_cage.Gact, 2.5464265824757226, 1e-12);
  EXPECT_EQ(two_cage.Greact, two_plain.Greact);

  Ejecucion one_plain = make(R1, nullptr, TS, P1, nullptr, false);
  Ejecucion one_cage = make(R1, nullptr, TS, P1, nullptr, true);
  one_plain.run();
  one_cage.run();
  EXPECT_EQ(one_cage.Gact, one_plain.Gact);
}

// A reactant and a transition state whose free energies differ by `gact`
// kcal/mol and whose ZPE sums put the barrier below zero: no tunnelling.
std::pair<Species, Species> untunnelled(double gact, double temperature = 298.15) {
  return {species({-1.0, -1.0, -1.0, temperature}), species({-1.0 + gact / F, -1.01, -1.0, temperature, -800.0})};
}

TEST(EjecucionTest, PositiveBarrierWithoutZpeBarrierHasNoTunnelling) {
  auto [reactant, ts] = untunnelled(10.0);
  Ejecucion ej("p", reactant, nullptr, ts, species({-1.1, -1.1, -1.1, 298.15}), nullptr, false, false, "", 0, 0, 0,
               1.0);
  ej.run();
  EXPECT_FALSE(ej.warn_negative_Gact);
  EXPECT_EQ(ej.CalcularTunel.Kappa, 1.0);
  EXPECT_TRUE(std::isnan(ej.CalcularTunel.ALPH1));
  EXPECT_TRUE(std::isnan(ej.CalcularTunel.ALPH2));
  // h c |nu| / (k T) with the calculator's constants, and 2.08e10 T exp(-10 / (R T))
  // for a 10 kcal/mol barrier, in 40-digit decimal arithmetic.
  EXPECT_NEAR(ej.CalcularTunel.U, 3.8605230117238234, 1e-13);
  EXPECT_NEAR(ej.rateCte / 289530.133918252, 1.0, 1e-12);
  EXPECT_EQ(format_sci2(ej.rateCte), "2.90e+05");
}

TEST(EjecucionTest, NonPositiveOrMissingBarrierTakesTheNegativeBranch) {
  const Species ts_below = species({-151.0, -149.905, -149.89, 298.15, -1200.5});
  const Species ts_without_g = species({NaN, -149.905, -149.89, 298.15, -1200.5});
  for (const Species& ts : {ts_below, ts_without_g}) {
    Ejecucion ej = make(R1, R2, ts, P1, nullptr);
    ej.run();
    EXPECT_TRUE(ej.warn_negative_Gact);
    EXPECT_EQ(ej.CalcularTunel.Kappa, 1.0);
    EXPECT_TRUE(std::isnan(ej.rateCte));
    EXPECT_TRUE(std::isnan(ej.CalcularTunel.ALPH1));
    EXPECT_TRUE(std::isnan(ej.CalcularTunel.ALPH2));
    EXPECT_TRUE(std::isnan(ej.CalcularTunel.U));
    for (double set : {ej.dH_react, ej.dHact, ej.Zreact, ej.Zact, ej.Greact}) EXPECT_FALSE(std::isnan(set));
  }
}

TEST(EjecucionTest, DiffusionLimitsTheRate) {
  // Water, 3.5 A radii, 7 A apart, 298.15 K: kDiff = 7.41925e+09 M^-1 s^-1, and
  // kDiff k / (kDiff + k), in 40-digit decimal arithmetic.
  struct Case {
    double tst_rate, limited;
  };
  for (const Case& c : {Case{1e9, 881224579.8437572}, Case{1e12, 7364610480.15659}}) {
    auto [reactant, ts] = untunnelled(-RT_298 * std::log(c.tst_rate / (20800000000.0 * 298.15)));
    const Species product = species({-1.1, -1.1, -1.1, 298.15});
    Ejecucion plain("p", reactant, nullptr, ts, product, nullptr, false, false, "Water", 3.5, 3.5, 7.0, 1.0);
    Ejecucion limited("p", reactant, nullptr, ts, product, nullptr, false, true, "Water", 3.5, 3.5, 7.0, 1.0);
    plain.run();
    limited.run();
    EXPECT_NEAR(plain.rateCte / c.tst_rate, 1.0, 1e-9);
    EXPECT_NEAR(limited.rateCte / c.limited, 1.0, 1e-8);
  }
}

TEST(EjecucionTest, ZeroDegeneracyGivesZeroRateAlsoWithDiffusion) {
  for (bool diffusion : {false, true}) {
    Ejecucion ej("p", R1, R2, TS, P1, nullptr, false, diffusion, "Water", 3.5, 3.5, 7.0, 0.0);
    ej.run();
    EXPECT_EQ(ej.rateCte, 0.0);
    EXPECT_EQ(format_sci2(ej.rateCte), "0.00e+00");
  }
}

TEST(EjecucionTest, ViscosityOfTheSolvent) {
  struct Case {
    const char* solvent;
    double visc_custom;
    double expected;
  };
  const Case cases[] = {
      {"Benzene", NaN, 0.000604},
      {"Gas phase (Air)", NaN, 1.8e-05},
      {"Pentyl ethanoate", NaN, 0.000862},
      {"Water", 0.5, 0.000891},
      {"Other", 0.001, 0.001},
      {" other ", 0.001, 0.001},
      {"OTHER", 0.001, 0.001},
      {"Other", NaN, NaN},
      {"Other", 0.0, NaN},
      {"Other", -1.0, NaN},
      {"water", NaN, NaN},
      {" Water", NaN, NaN},
      {"", NaN, NaN},
  };
  for (const Case& c : cases) {
    Ejecucion ej("p", nullptr, nullptr, TS, nullptr, nullptr, false, true, c.solvent, 1, 1, 1, 1, false, c.visc_custom);
    if (std::isnan(c.expected))
      EXPECT_TRUE(std::isnan(ej.visc())) << '"' << c.solvent << '"';
    else
      EXPECT_EQ(ej.visc(), c.expected) << '"' << c.solvent << '"';
  }
  // An unlisted solvent is no failure: the rate becomes NaN.
  Ejecucion ej("p", R1, R2, TS, P1, nullptr, false, true, "water", 3.5, 3.5, 7.0, 1.0);
  ej.run();
  EXPECT_TRUE(std::isnan(ej.rateCte));
}

TEST(EjecucionTest, ArithmeticFailuresEndTheRun) {
  struct Case {
    const char* name;
    Ejecucion record;
    const char* message;
  };
  const Species r1_cold = species({-100.0, -99.95, -99.94, 0.0});
  const Species p1_cold = species({-150.01, -149.93, -149.92, 0.0});
  const Species p1_minus = species({-150.01, -149.93, -149.92, -10.0});
  Case cases[] = {
      {"0 K, two reactants", make(R1, R2, TS, p1_cold, nullptr), "zero cannot be raised to a negative power"},
      {"0 K, one to two", make(r1_cold, nullptr, TS1, p1_cold, P2), "math domain error in log"},
      {"negative temperature", make(R1, R2, TS, p1_minus, nullptr), "math domain error in log"},
      {"0 K, one to one", make(R1, nullptr, TS1, p1_cold, nullptr), "float division by zero"},
      {"zero radius", Ejecucion("p", R1, R2, TS, P1, nullptr, false, true, "Water", 0.0, 3.5, 7.0, 1.0),
       "float division by zero"},
  };
  for (Case& c : cases) {
    try {
      c.record.run();
      ADD_FAILURE() << c.name << ": no error";
    } catch (const exception_tunnel&) {
      ADD_FAILURE() << c.name << ": not a general error";
    } catch (const EngineError& error) {
      EXPECT_STREQ(error.what(), c.message) << c.name;
    }
  }
}

TEST(EjecucionTest, TunnellingFailuresReachTheCaller) {
  // Reaction energy above the ZPE barrier: ALPH2 < 0.
  const Species p1_high = species({-150.01, -149.85, -149.92, 298.15});
  Ejecucion ej = make(R1, R2, TS, p1_high, nullptr);
  try {
    ej.run();
    FAIL() << "no error";
  } catch (const EngineError& error) {
    EXPECT_STREQ(error.what(), "Energy barrier or imaginary frequency exceeded. Check it!");
  }
}

}  // namespace
}  // namespace korvan
