#include "core/kinetics/molar_fractions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

namespace korvan {
namespace {

// Expected fractions evaluated separately with 40-digit decimal arithmetic
// (python3's decimal module) from f_i = 10^(i pH - pKa_1 - ... - pKa_i),
// normalised.
struct FractionCase {
  const char* name;
  std::vector<double> pka;
  double ph;
  std::vector<double> expected;
};

void PrintTo(const FractionCase& c, std::ostream* out) { *out << c.name; }

const FractionCase FRACTION_CASES[] = {
    {"AceticAcidAtBloodPh", {4.76}, 7.4, {0.0022856315733302858, 0.99771436842666972}},
    {"CarbonicAcidAtPh8_3", {6.35, 10.33}, 8.3, {0.010994223267566588, 0.97986118012705747, 0.0091445966053759157}},
    {"CarbonicAcidAtItsSecondPka",
     {6.35, 10.33},
     10.33,
     {5.2353686350566305e-05, 0.4999738231568247, 0.4999738231568247}},
    {"PhosphoricAcidAtPh7",
     {2.15, 7.20, 12.35},
     7.0,
     {8.6606978099469311e-06, 0.61313045043768644, 0.3868591608281074, 1.7280363961520618e-06}},
    {"StrongAcidAtPh0", {-2}, 0, {0.0099009900990099011, 0.99009900990099009}},
    {"StrongAcidAtPh14", {-2}, 14, {9.9999999999999986e-17, 0.99999999999999989}},
    {"VeryWeakAcidAtPh0", {50}, 0, {1, 1e-50}},
    {"VeryWeakAcidAtPh14", {50}, 14, {1, 9.9999999999999994e-37}},
    {"BothExtremesAtPh0", {-2, 50}, 0, {0.0099009900990099011, 0.99009900990099009, 9.9009900990099013e-51}},
    {"BothExtremesAtPh14", {-2, 50}, 14, {9.9999999999999986e-17, 0.99999999999999989, 9.9999999999999994e-37}},
};

class MolarFractions : public testing::TestWithParam<FractionCase> {};

TEST_P(MolarFractions, MatchTheHandComputedValuesToRelativeRounding) {
  const FractionCase& c = GetParam();
  const std::vector<double> fractions = molar_fractions(c.pka, c.ph);
  ASSERT_EQ(fractions.size(), c.expected.size());
  for (std::size_t i = 0; i < fractions.size(); ++i)
    EXPECT_NEAR(fractions[i], c.expected[i], 1e-12 * c.expected[i]) << "state " << i;
  EXPECT_NEAR(std::accumulate(fractions.begin(), fractions.end(), 0.0), 1.0, 1e-15);
}

INSTANTIATE_TEST_SUITE_P(Acids, MolarFractions, testing::ValuesIn(FRACTION_CASES),
                         [](const testing::TestParamInfo<FractionCase>& info) { return std::string(info.param.name); });

TEST(MolarFractionsBeyondChemistry, StayFiniteAndSumToOneWhereDirectPowersWouldOverflow) {
  // 10^(3 x 200) overflows a double; 10^-400 underflows it.
  const struct {
    std::vector<double> pka;
    double ph;
    std::size_t dominant;
  } cases[] = {
      {{-400, -300, -200}, 200, 3},
      {{400, 500}, -100, 0},
      {{1e300, 1e300}, 1e308, 2},  // i pH and the pKa sums exceed the double range
      {{-1e300}, 1e308, 1},
  };
  for (const auto& c : cases) {
    const std::vector<double> fractions = molar_fractions(c.pka, c.ph);
    double sum = 0;
    for (double f : fractions) {
      EXPECT_TRUE(std::isfinite(f) && f >= 0) << f;
      sum += f;
    }
    EXPECT_NEAR(sum, 1.0, 1e-15);
    EXPECT_NEAR(fractions[c.dominant], 1.0, 1e-15);
  }
}

TEST(PkaList, ReadsAscendingFiniteNumbers) {
  EXPECT_EQ(read_pka_list("4.76").values, std::vector<double>{4.76});
  EXPECT_EQ(read_pka_list(" 2.15, 7.20 ,12.35").values, (std::vector<double>{2.15, 7.20, 12.35}));
  EXPECT_EQ(read_pka_list("-2,50").values, (std::vector<double>{-2, 50}));
  EXPECT_EQ(read_pka_list("7,7").values, (std::vector<double>{7, 7}));

  const struct {
    const char* text;
    const char* problem;
  } errors[] = {
      {"9.2,4.76", "the pKa values must be ascending, first dissociation first: 4.76 follows 9.2"},
      {"abc", "\"abc\" is not a finite number"},
      {"4.76,,9.2", "\"\" is not a finite number"},
      {"", "\"\" is not a finite number"},
      {"nan", "\"nan\" is not a finite number"},
      {"inf", "\"inf\" is not a finite number"},
      {"1e999", "\"1e999\" is not a finite number"},
      {"4.76;9.2", "\"4.76;9.2\" is not a finite number"},
  };
  for (const auto& error : errors) EXPECT_EQ(read_pka_list(error.text).problem, error.problem) << error.text;
}

TEST(PhValues, ReadOneValueOrAnInclusiveRangeWithTheWrittenDecimals) {
  const PhReading one = read_ph_values("7.4");
  EXPECT_EQ(one.values, std::vector<double>{7.4});
  EXPECT_FALSE(one.is_range);

  const PhReading tenths = read_ph_values("0:1:0.1");
  EXPECT_TRUE(tenths.is_range);
  // Each value is the double nearest to its decimal, as if typed.
  EXPECT_EQ(tenths.values, (std::vector<double>{0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0}));
  EXPECT_EQ(read_ph_values("0:1.4:0.1").values.size(), 15u);  // 14 steps of 0.1 reach 1.4 up to rounding
  EXPECT_EQ(read_ph_values("0:14:4").values, (std::vector<double>{0, 4, 8, 12}));
  EXPECT_EQ(read_ph_values("7:3:-2").values, (std::vector<double>{7, 5, 3}));
  EXPECT_EQ(read_ph_values("5:5:1").values, std::vector<double>{5});
  EXPECT_EQ(read_ph_values("-1:1:0.5").values, (std::vector<double>{-1, -0.5, 0, 0.5, 1}));
  // A line end after a value (a CR from a Windows script) is a blank, not a
  // sixteenth decimal that would leave the steps unrounded.
  EXPECT_EQ(read_ph_values("0:0.3:0.100000000000000\r").values, (std::vector<double>{0, 0.1, 0.2, 0.3}));

  const struct {
    const char* text;
    const char* problem;
  } errors[] = {
      {"neutral", "\"neutral\" is not a finite number"},
      {"0:14", "\"0:14\" is neither a pH nor a range FROM:TO:STEP"},
      {"0:14:1:2", "\"0:14:1:2\" is neither a pH nor a range FROM:TO:STEP"},
      {"0:14:0", "the step \"0\" does not lead from \"0\" to \"14\""},
      {"0:14:-1", "the step \"-1\" does not lead from \"0\" to \"14\""},
      {"0:x:1", "\"x\" is not a finite number"},
      {"0:14:1e-9", "the range \"0:14:1e-9\" has more than 100000 values"},
  };
  for (const auto& error : errors) EXPECT_EQ(read_ph_values(error.text).problem, error.problem) << error.text;
}

TEST(ProtonationStateNames, RunFromTheFullyProtonatedFormToTheBareAnion) {
  EXPECT_EQ(protonation_state_names(1), (std::vector<std::string>{"HA", "A-"}));
  EXPECT_EQ(protonation_state_names(3), (std::vector<std::string>{"H3A", "H2A-", "HA2-", "A3-"}));
}

}  // namespace
}  // namespace korvan
