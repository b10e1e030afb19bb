#include "core/text/decimal_number.h"

#include <gtest/gtest.h>

namespace korvan {
namespace {

TEST(DecimalNumberTest, AcceptsOnlyFiniteDecimalsWithBlanksAround) {
  struct Case {
    const char* text;
    std::optional<double> expected;
  };
  const Case cases[] = {
      {"2.5", 2.5},      {"  2.5\t", 2.5}, {"-3", -3.0},    {"+4", 4.0},   {".5", 0.5}, {"5.", 5.0},   {"1e3", 1000.0},
      {"1E-3", 0.001},   {"-0", -0.0},     {"1e-400", 0.0}, {"", {}},      {"   ", {}}, {"abc", {}},   {"inf", {}},
      {"-Infinity", {}}, {"nan", {}},      {"NaN", {}},     {"1e400", {}}, {"1,5", {}}, {"1_000", {}}, {"0x10", {}},
      {"1e", {}},        {".", {}},        {"2.5.1", {}},   {"- 2", {}},   {"3 4", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(parse_decimal_number(c.text), c.expected) << '"' << c.text << '"';
}

}  // namespace
}  // namespace korvan
