#include "core/math/checked_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace korvan::checked {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(CheckedMathTest, StepsWithoutAResultFailNamingTheOperation) {
  struct Case {
    const char* name;
    std::function<double()> step;
    const char* message;
  };
  const Case cases[] = {
      {"1/0", [] { return div(1.0, 0.0); }, "float division by zero"},
      {"nan/0", [] { return div(nan, 0.0); }, "float division by zero"},
      {"1/-0", [] { return div(1.0, -0.0); }, "float division by zero"},
      {"sqrt(-1)", [] { return checked::sqrt(-1.0); }, "math domain error in sqrt"},
      {"log(0)", [] { return checked::log(0.0); }, "math domain error in log"},
      {"log(-2)", [] { return checked::log(-2.0); }, "math domain error in log"},
      {"exp(1000)", [] { return checked::exp(1000.0); }, "math range error in exp"},
      {"cosh(1000)", [] { return checked::cosh(-1000.0); }, "math range error in cosh"},
      {"0**-1", [] { return checked::pow(0.0, -1.0); }, "zero cannot be raised to a negative power"},
      {"10**400", [] { return checked::pow(10.0, 400.0); }, "math range error in power"},
      {"1e200**2", [] { return square(1e200); }, "math range error in power"},
  };
  for (const Case& c : cases) {
    try {
      c.step();
      ADD_FAILURE() << c.name << ": no error";
    } catch (const EngineError& error) {
      EXPECT_STREQ(error.what(), c.message) << c.name;
    }
  }
}

TEST(CheckedMathTest, NaNAndInfinitiesFlowThrough) {
  EXPECT_TRUE(std::isnan(div(nan, 2.0)));
  EXPECT_TRUE(std::isnan(checked::sqrt(nan)));
  EXPECT_TRUE(std::isnan(checked::log(nan)));
  EXPECT_TRUE(std::isnan(checked::exp(nan)));
  EXPECT_TRUE(std::isnan(checked::cosh(nan)));
  EXPECT_TRUE(std::isnan(checked::pow(nan, -1.0)));
  EXPECT_EQ(checked::pow(nan, 0.0), 1.0);
  EXPECT_EQ(checked::pow(0.0, 0.0), 1.0);
  EXPECT_DOUBLE_EQ(checked::pow(-24.0, -1.0), -1.0 / 24.0);  // pow and a division may round apart
  EXPECT_EQ(checked::exp(inf), inf);
  EXPECT_EQ(checked::exp(-1000.0), 0.0);
  EXPECT_EQ(checked::log(inf), inf);
  EXPECT_EQ(div(1e308, 1e-10), inf);  // a quotient that overflows is infinite
}

}  // namespace
}  // namespace korvan::checked
