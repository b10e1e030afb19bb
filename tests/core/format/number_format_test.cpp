#include "core/format/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace korvan {
namespace {

constexpr double INF = std::numeric_limits<double>::infinity();
const double NEG_NAN = -std::numeric_limits<double>::quiet_NaN();

struct Case {
  double value;
  std::string text;
};

void expect_all(std::string (*format)(double), std::initializer_list<Case> cases, const char* name) {
  for (const Case& c : cases) EXPECT_EQ(format(c.value), c.text) << name << " of " << c.text;
}

TEST(NumberFormat, RawIsTheShortestRoundTripWithTheExponentRule) {
  expect_all(format_raw,
             {
                 {298.15, "298.15"},
                 {1.0, "1.0"},
                 {-0.25, "-0.25"},
                 {0.0, "0.0"},
                 {-0.0, "-0.0"},
                 {0.1 + 0.2, "0.30000000000000004"},
                 {-76.405586, "-76.405586"},
                 // Decimal exponent -4 is the last plain one, -5 the first in exponent form.
                 {0.0001, "0.0001"},
                 {0.00012345, "0.00012345"},
                 {0.00001, "1e-05"},
                 {-0.000012, "-1.2e-05"},
                 // 15 is the last plain exponent, 16 the first in exponent form.
                 {1e15, "1000000000000000.0"},
                 {123456789012345.6, "123456789012345.6"},
                 {9.999999999999998e15, "9999999999999998.0"},
                 {1e16, "1e+16"},
                 {2.5e16, "2.5e+16"},
                 {1.7976931348623157e308, "1.7976931348623157e+308"},
                 {5e-324, "5e-324"},
                 {1e100, "1e+100"},
                 {std::nan(""), "nan"},
                 {NEG_NAN, "nan"},
                 {INF, "inf"},
                 {-INF, "-inf"},
             },
             "raw");
}

TEST(NumberFormat, RawOfStoredValues) {
  EXPECT_EQ(format_raw(Value(0LL)), "0");  // no_nan_value's zero
  EXPECT_EQ(format_raw(Value(0.0)), "0.0");
  EXPECT_EQ(format_raw(Value(-12LL)), "-12");
  EXPECT_EQ(format_raw(Value(std::string("E(RB3LYP)"))), "E(RB3LYP)");
  EXPECT_EQ(format_raw(Value(NaN)), "nan");
}

TEST(NumberFormat, RoundedToTwoIsCorrectlyRoundedTiesToEven) {
  expect_all(format_round2,
             {
                 {12.3, "12.3"},
                 {5.0, "5.0"},
                 {12.345678, "12.35"},
                 {-2.071, "-2.07"},
                 // Exact binary ties go to the even digit.
                 {0.125, "0.12"},
                 {0.375, "0.38"},
                 {-0.625, "-0.62"},
                 // 2.675 is 2.67499999... in binary: correct rounding gives 2.67.
                 {2.675, "2.67"},
                 {1.005, "1.0"},
                 {-0.001, "-0.0"},
                 {-0.0049, "-0.0"},
                 {0.004, "0.0"},
                 {0.005, "0.01"},  // 0.005000000000000000104 in binary
                 {1e20, "1e+20"},
                 {123456789.987, "123456789.99"},
                 {std::nan(""), "nan"},
                 {NEG_NAN, "nan"},
                 {-INF, "-inf"},
             },
             "round2");
}

TEST(NumberFormat, ScientificHasTwoDecimalsAndTwoExponentDigits) {
  expect_all(format_sci2,
             {
                 {2.9e5, "2.90e+05"},
                 {1.0, "1.00e+00"},
                 {-1.234e-7, "-1.23e-07"},
                 {9.999e9, "1.00e+10"},
                 {1.5e123, "1.50e+123"},
                 {0.0, "0.00e+00"},
                 {std::nan(""), "nan"},
                 {NEG_NAN, "nan"},
                 {INF, "inf"},
             },
             "sci2");
}

TEST(NumberFormat, GeneralSixDigits) {
  expect_all(format_general6,
             {
                 {298.15, "298.15"},
                 {1.0, "1"},
                 {3.141592653589793, "3.14159"},
                 {0.000604, "0.000604"},
                 {1.8e-05, "1.8e-05"},
                 {20800000000.0, "2.08e+10"},
                 {0.0001, "0.0001"},
                 {999999.4, "999999"},
                 {999999.5, "1e+06"},
                 {123456.0, "123456"},
                 {-0.5, "-0.5"},
                 {0.0, "0"},
                 {std::nan(""), "nan"},
                 {NEG_NAN, "nan"},
                 {-INF, "-inf"},
             },
             "general6");
  EXPECT_EQ(format_general6(Value(0LL)), "0");
  EXPECT_EQ(format_general6(Value(std::string("water"))), "water");
}

TEST(NumberFormat, FixedSixAndTwoDecimals) {
  expect_all(format_fixed6,
             {
                 {298.15, "298.150000"},
                 {0.5, "0.500000"},
                 {-76.4089533448, "-76.408953"},
                 {10.0, "10.000000"},
                 {1e20, "100000000000000000000.000000"},
                 {0.0000005, "0.000000"},  // below the tie in binary
                 {0.0000015, "0.000002"},
                 {std::nan(""), "nan"},
                 {NEG_NAN, "nan"},
                 {INF, "inf"},
                 {-INF, "-inf"},
             },
             "fixed6");
  expect_all(format_fixed2,
             {
                 {49.7, "49.70"},
                 {100.0, "100.00"},
                 {0.125, "0.12"},  // an exact tie in binary, to even
                 {0.005, "0.01"},  // just above the tie in binary
                 {std::nan(""), "nan"},
                 {INF, "inf"},
             },
             "fixed2");
}

}  // namespace
}  // namespace korvan
