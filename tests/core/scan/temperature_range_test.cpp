#include "core/scan/temperature_range.h"

#include <gtest/gtest.h>

namespace korvan {
namespace {

TEST(TemperatureRange, RangesAndListsGiveTheirTemperatures) {
  struct Case {
    const char* text;
    std::vector<double> kelvin;
  };
  const Case cases[] = {
      {"250:400:10", {250, 260, 270, 280, 290, 300, 310, 320, 330, 340, 350, 360, 370, 380, 390, 400}},
      {"250:405:50", {250, 300, 350, 400}},  // TO is not reached by a whole step: stops below it
      {"298.15:298.15:1", {298.15}},
      {"0.1:0.3:0.1", {0.1, 0.2, 0.3}},  // the last step ends on TO, not 0.30000000000000004
      {" 300 : 310 : 5 ", {300, 305, 310}},
      {"298.15", {298.15}},
      {"400,250, 300", {400, 250, 300}},
      {"1e3,2e3", {1000, 2000}},
  };
  for (const Case& c : cases) {
    const TemperatureList list = parse_temperatures(c.text);
    EXPECT_EQ(list.error, "") << c.text;
    EXPECT_EQ(list.kelvin, c.kelvin) << c.text;
  }
  EXPECT_EQ(parse_temperatures("1:10000:1").kelvin.size(), 10000u);
}

TEST(TemperatureRange, BadRangesSayWhy) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"400:250:10", "FROM (400 K) is greater than TO (250 K)"},
      {"250:400:0", "STEP (0 K) must be greater than 0"},
      {"250:400:-10", "STEP (-10 K) must be greater than 0"},
      {"0:400:10", "temperatures must be greater than 0 K (FROM is 0 K)"},
      {"-50:400:10", "temperatures must be greater than 0 K (FROM is -50 K)"},
      {"300,0,310", "temperatures must be greater than 0 K (0 K)"},
      {"300,-5", "temperatures must be greater than 0 K (-5 K)"},
      {"1:10001:1", "more than 10,000 temperatures (10001)"},
      {"1:1e9:0.001", "more than 10,000 temperatures (1e+12)"},
      {"250:400", "a range is FROM:TO:STEP, not \"250:400\""},
      {"250:400:10:5", "a range is FROM:TO:STEP, not \"250:400:10:5\""},
      {"250:abc:10", "not a number: \"abc\""},
      {"300,,310", "not a number: \"\""},
      {"300,", "not a number: \"\""},
      {"", "no temperatures given"},
      {"nan", "not a number: \"nan\""},
      {"inf:inf:1", "not a number: \"inf\""},
      {"300K", "not a number: \"300K\""},
  };
  for (const Case& c : cases) {
    const TemperatureList list = parse_temperatures(c.text);
    EXPECT_EQ(list.error, c.error) << c.text;
    EXPECT_TRUE(list.kelvin.empty()) << c.text;
  }
  std::string many = "300";
  for (int i = 0; i < 10000; ++i) many += ",300";
  EXPECT_EQ(parse_temperatures(many).error, "more than 10,000 temperatures (10001)");
}

}  // namespace
}  // namespace korvan
