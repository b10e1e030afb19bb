#include "core/ck/tst.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "core/math/checked_math.h"

namespace korvan::CK {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

TEST(TstTest, ConstructedWithoutArgumentsHoldsNaN) {
  tst calculator;
  EXPECT_TRUE(std::isnan(calculator.ALPH1));
  EXPECT_TRUE(std::isnan(calculator.ALPH2));
  EXPECT_TRUE(std::isnan(calculator.U));
  EXPECT_TRUE(std::isnan(calculator.Kappa));
}

TEST(TstTest, QuadratureTableHoldsSevenDecimalGaussLegendreValues) {
  tst calculator;
  struct Entry {
    std::size_t j;
    double node;
    double weight;
  };
  const Entry telling[] = {{0, -0.9982377, 0.0045213}, {1, -0.9907262, 0.0104983},  {2, -0.9772599, 0.0164211},
                           {4, -0.9328128, 0.027937},  {19, -0.0387724, 0.0775059}, {20, 0.0387724, 0.0775059},
                           {39, 0.9982377, 0.0045213}};
  for (const Entry& entry : telling) {
    EXPECT_EQ(calculator.Y[entry.j], entry.node) << "node " << entry.j;
    EXPECT_EQ(calculator.w[entry.j], entry.weight) << "weight " << entry.j;
  }
  double weight_sum = 0.0;
  for (std::size_t j = 0; j < 40; ++j) {
    EXPECT_EQ(calculator.Y[39 - j], -calculator.Y[j]) << j;
    EXPECT_EQ(calculator.w[39 - j], calculator.w[j]) << j;
    if (j > 0) {
      EXPECT_LT(calculator.Y[j - 1], calculator.Y[j]) << j;
    }
    weight_sum += calculator.w[j];
  }
  EXPECT_NEAR(weight_sum, 2.0, 1e-6);
}

struct EckartCase {
  const char* name;
  double DELZPE, BARRZPE, FREQ, TEMP;
  // Evaluated independently from the written formulas in double precision.
  double ALPH1, ALPH2, U, Kappa;
};

// Test names and failure messages show the case by its name, not its bytes.
void PrintTo(const EckartCase& c, std::ostream* out) { *out << c.name; }

class EckartTest : public ::testing::TestWithParam<EckartCase> {};

// The expected values come from another evaluation of the formulas, whose
// library functions may round their last bit otherwise: they agree to a
// few units in the last place (the quadrature's sum to a few more).
TEST_P(EckartTest, GivesTheFormulasResults) {
  const EckartCase& c = GetParam();
  tst calculator(c.DELZPE, c.BARRZPE, c.FREQ, c.TEMP);
  EXPECT_NEAR(calculator.ALPH1, c.ALPH1, 1e-14 * std::fabs(c.ALPH1));
  EXPECT_NEAR(calculator.ALPH2, c.ALPH2, 1e-14 * std::fabs(c.ALPH2));
  EXPECT_NEAR(calculator.U, c.U, 1e-14 * std::fabs(c.U));
  EXPECT_NEAR(calculator.Kappa, c.Kappa, 1e-12 * std::fabs(c.Kappa));
}

INSTANTIATE_TEST_SUITE_P(Barriers, EckartTest,
                         ::testing::Values(
                             // ALPH1 ~ 22.0, ALPH2 ~ 36.6, U ~ 7.24, Kappa ~ 24.7
                             EckartCase{"exergonic", -10, 15, 1500, 298.15, 21.975757229880305, 36.626262049800516,
                                        7.238480646982167, 24.73227481350738},
                             // symmetric: Kappa ~ 3.06
                             EckartCase{"symmetric", 0, 10, 1000, 298.15, 21.975757229880305, 21.975757229880305,
                                        4.825653764654779, 3.06499495428765},
                             // D ~ -5.04: the cosine branch, Kappa ~ 3.69
                             EckartCase{"low_broad", 0, 1, 2000, 298.15, 1.0987878614940152, 1.0987878614940152,
                                        9.651307529309557, 3.692406634627606}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TstTest, CalculateOverwritesEarlierOutputs) {
  tst calculator(-10, 15, 1500, 298.15);
  calculator.calculate(0, 10, 1000, 298.15);
  EXPECT_EQ(calculator.Kappa, 3.06499495428765);
}

TEST(TstTest, SignedFrequencyFailsAndChangesNothing) {
  tst calculator(0, 10, 1000, 298.15);
  try {
    calculator.calculate(-10, 15, -1500, 298.15);
    FAIL() << "no error";
  } catch (const EngineError& error) {
    EXPECT_STREQ(error.what(), "The frequency must not have a sign.");
  }
  EXPECT_EQ(calculator.ALPH1, 21.975757229880305);
  EXPECT_EQ(calculator.U, 4.825653764654779);
  EXPECT_EQ(calculator.Kappa, 3.06499495428765);
}

TEST(TstTest, NegativeRootInTheGuardedBlockGivesTheBarrierMessage) {
  struct Case {
    double DELZPE, BARRZPE, FREQ, TEMP;
  };
  // reaction energy above the barrier; a negative barrier; a negative temperature
  const Case cases[] = {{8, 5, 1500, 298.15}, {-10, -5, 1500, 298.15}, {-10, 15, 1500, -298.15}};
  for (const Case& c : cases) {
    tst calculator;
    try {
      calculator.calculate(c.DELZPE, c.BARRZPE, c.FREQ, c.TEMP);
      FAIL() << "no error for barrier " << c.BARRZPE;
    } catch (const EngineError& error) {
      EXPECT_STREQ(error.what(), "Energy barrier or imaginary frequency exceeded. Check it!");
    }
    EXPECT_TRUE(std::isnan(calculator.Kappa));
    EXPECT_FALSE(std::isnan(calculator.ALPH1));
    EXPECT_FALSE(std::isnan(calculator.ALPH2));
    EXPECT_FALSE(std::isnan(calculator.U));
  }
  tst calculator;
  EXPECT_THROW(calculator.calculate(8, 5, 1500, 298.15), EngineError);
  EXPECT_LT(calculator.ALPH2, 0.0);
}

TEST(TstTest, UnhandledArithmeticFailuresKeepTheirOwnMessages) {
  struct Case {
    const char* name;
    double DELZPE, BARRZPE, FREQ, TEMP;
    const char* message;
    bool alphas_set;
  };
  const Case cases[] = {
      {"barrier equal to reaction energy", 5, 5, 1500, 298.15, "float division by zero", true},
      {"zero barrier", -5, 0, 1500, 298.15, "float division by zero", true},
      {"zero frequency", -10, 15, 0, 298.15, "float division by zero", false},
      {"zero temperature", -10, 15, 1500, 0, "float division by zero", true},
      {"tiny frequency", -10, 15, 1e-6, 298.15, "math range error in cosh", true},
  };
  for (const Case& c : cases) {
    tst calculator;
    try {
      calculator.calculate(c.DELZPE, c.BARRZPE, c.FREQ, c.TEMP);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const EngineError& error) {
      EXPECT_STREQ(error.what(), c.message) << c.name;
    }
    EXPECT_EQ(std::isnan(calculator.ALPH1), !c.alphas_set) << c.name;
    EXPECT_EQ(std::isnan(calculator.ALPH2), !c.alphas_set) << c.name;
  }
}

TEST(TstTest, NaNArgumentsFlowThroughWithoutFailing) {
  tst calculator(0, 10, 1000, NaN);
  EXPECT_EQ(calculator.ALPH1, 21.975757229880305);
  EXPECT_EQ(calculator.ALPH2, 21.975757229880305);
  EXPECT_TRUE(std::isnan(calculator.U));
  EXPECT_TRUE(std::isnan(calculator.Kappa));

  tst all_nan(NaN, NaN, NaN, NaN);
  EXPECT_TRUE(std::isnan(all_nan.ALPH1));
  EXPECT_TRUE(std::isnan(all_nan.Kappa));

  // One argument given: the others are NaN and calculate runs.
  tst one(std::nullopt, 10.0);
  EXPECT_TRUE(std::isnan(one.ALPH1));
  EXPECT_TRUE(std::isnan(one.Kappa));
}

}  // namespace
}  // namespace korvan::CK
