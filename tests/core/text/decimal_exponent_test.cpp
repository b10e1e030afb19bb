#include "core/text/decimal_exponent.h"

#include <gtest/gtest.h>

namespace korvan {
namespace {

TEST(DecimalExponent, IsThePowerOfTenOfTheLeadingDigit) {
  struct Case {
    const char* mantissa;
    long long exponent;
    long long expected;  // by hand: the number written as d.ddd x 10^expected
  };
  const Case cases[] = {
      {"120", 0, 2},       {"0.0012", 0, -3},  {"7.", 0, 0},  {".5", 0, -1},   {"00012.5", 0, 1}, {"1.5", 300, 300},
      {"0.001", 400, 397}, {"12", -320, -319}, {"000", 7, 0}, {"0.000", 0, 0}, {"9", 0, 0},       {"0.9", 0, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(leading_digit_exponent(c.mantissa, c.exponent), c.expected) << c.mantissa << "e" << c.exponent;
}

}  // namespace
}  // namespace korvan
