#include "core/gaussian/number_pattern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/gaussian/atributo.h"

namespace korvan {
namespace {

using Texts = std::vector<std::string>;

struct ExtractCase {
  std::string line;
  Texts numbers;
};

// Left to right, each search resuming where the last match ended.
TEST(NumbersExtract, GivesEveryMatchedTextLeftToRight) {
  const ExtractCase cases[] = {
      {"E(RB3LYP) = -76.4", {"3", "-76.4"}},
      {" SCF Done:  E(RB3LYP) =  -76.4089533448     A.U. after   10 cycles\n", {"3", "-76.4089533448", "10"}},
      {"1.5e-05", {"1.5", "-05"}},
      {"2.5e3", {"2.5e3"}},
      {"1.0D-02", {"1.0", "-02"}},
      {"-1.5-10.2", {"-1.5", "-10.2"}},
      {"1.2.3", {"1.2", ".3"}},
      {"zero-point", {}},
      {"", {}},
      {"no digits at all\n", {}},
      {"E(UM062X)", {"062"}},
      {"wB97XD", {"97"}},
      {"1e-5", {"1", "-5"}},
      {"1d5 e5 .e5 ed5", {"1d5", "e5", ".e5", "ed5"}},
      {"1.e5", {"1.e5"}},
      {"+.5 5. --7 +-8", {"+.5", "5", "-7", "-8"}},
      {"1E5 1.0d+02", {"1", "5", "1.0", "+02"}},
      {" Frequencies --  -1713.4522              3727.3648\n", {"-1713.4522", "3727.3648"}},
      {" Alpha  occ. eigenvalues --  -19.13753-100.99774  -0.51806\n", {"-19.13753", "-100.99774", "-0.51806"}},
      {"0123456789", {"0123456789"}},
      {"\xc3\xa9"
       "12\xe2\x81\xbb"
       "3",
       {"12", "3"}},
  };
  for (const ExtractCase& c : cases) EXPECT_EQ(Atributo::numbers_extract(c.line), c.numbers) << c.line;
}

TEST(FindNumber, StartsTheSearchAtTheGivenOffset) {
  const std::string line = "E(RB3LYP) = -76.4";
  std::optional<NumberMatch> match = find_number(line, line.find('='));
  ASSERT_TRUE(match.has_value());
  EXPECT_EQ(line.substr(match->begin, match->end - match->begin), "-76.4");
  EXPECT_FALSE(find_number(line, line.size()).has_value());
}

struct ValueCase {
  std::string line;
  double value;
};

TEST(NumExtract, ConvertsTheFirstMatchedTextAsAWhole) {
  const double infinity = std::numeric_limits<double>::infinity();
  const ValueCase cases[] = {
      {" Temperature   298.150 Kelvin.  Pressure   1.00000 Atm.\n", 298.15},
      {" Sum of electronic and thermal Free Energies=          -76.405586\n", -76.405586},
      {" Frequencies --  -1713.4522   3727.3648\n", -1713.4522},
      {"value 2.5e3 then 7", 2500.0},
      {"-.5", -0.5},
      {"+7", 7.0},
      {"1.e5", 100000.0},
      {"007", 7.0},
      {"1.5e-05", 1.5},
      {"0.0", 0.0},
      {"1e999", infinity},
      {"-1e999", -infinity},
      {"1e-999", 1.0},  // no sign may follow the "e": the match is "1"
      {"0." + std::string(400, '0') + "1", 0.0},
      {"123456789012345678901234567890", 1.2345678901234568e29},
  };
  for (const ValueCase& c : cases) EXPECT_EQ(Atributo::num_extract(c.line), c.value) << c.line;
  EXPECT_TRUE(std::signbit(Atributo::num_extract("-0.0")));
}

struct FailureCase {
  std::string line;
  std::string message;
};

TEST(NumExtract, FailsWithoutANumberOrOnAMatchedTextThatIsNoDecimal) {
  const FailureCase cases[] = {
      {"", "line holds no number"},
      {" Temperature  Kelvin.\n", "line holds no number"},
      {"zero-point -- . e d", "line holds no number"},
      {"x 1d5 2.0", "first number \"1d5\" is not a valid number"},
      {"e5", "first number \"e5\" is not a valid number"},
      {".e5", "first number \".e5\" is not a valid number"},
      {"-e5", "first number \"-e5\" is not a valid number"},
      {"ed5", "first number \"ed5\" is not a valid number"},
  };
  for (const FailureCase& c : cases) {
    try {
      Atributo::num_extract(c.line);
      ADD_FAILURE() << "no failure for: " << c.line;
    } catch (const AttributeError& error) {
      EXPECT_EQ(error.what(), c.message) << c.line;
    }
  }
}

TEST(ParseWhole, TakesASignAndDigitsOnly) {
  EXPECT_EQ(parse_whole("11"), 11);
  EXPECT_EQ(parse_whole("-3"), -3);
  EXPECT_EQ(parse_whole("+2"), 2);
  EXPECT_EQ(parse_whole("-9223372036854775808"), std::numeric_limits<long long>::min());
  for (const char* text : {"", "-", "1.0", "2e3", "1d2", ".5", "9223372036854775808"})
    EXPECT_FALSE(parse_whole(text).has_value()) << text;
}

// The syntax tests that the geometry's rows are checked with: whatever the
// text, they say what the conversions give, on the hand-picked edges and on
// random texts of the characters that matter.
TEST(DecimalAndWholeSyntax, AgreeWithTheConversions) {
  Texts texts = {"",
                 "-",
                 "+",
                 ".",
                 "5.",
                 ".5",
                 "-.5",
                 "1e5",
                 "1e",
                 "e5",
                 "1.5e3",
                 "1.2.3",
                 "1e-3",
                 "1e+3",
                 "1d2",
                 "--1",
                 "+-1",
                 "1-",
                 " 1",
                 "1 ",
                 "0x10",
                 "1e400",
                 "1e-400",
                 "9223372036854775807",
                 "9223372036854775808",
                 "-9223372036854775808",
                 "-9223372036854775809",
                 "000000000000000000000000001"};
  std::mt19937 random(7);
  const std::string alphabet = "0123456789+-.ed x";
  for (int i = 0; i < 20000; ++i) {
    std::string text(std::uniform_int_distribution<int>(0, 24)(random), ' ');
    for (char& c : text) c = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
    texts.push_back(text);
  }
  for (const std::string& text : texts) {
    EXPECT_EQ(is_decimal(text), parse_decimal(text).has_value()) << '"' << text << '"';
    EXPECT_EQ(is_whole(text), parse_whole(text).has_value()) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace korvan
