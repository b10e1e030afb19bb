#include "cli/fractions_command.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "support/allocation_budget.h"
#include "support/command_outcome.h"
#include "support/shell_command.h"

namespace korvan {
namespace {

using Printed = testing_support::CommandOutcome;

Printed fractions(const std::string& pka, const std::string& ph, bool json = false) {
  return testing_support::run_in_process(execute_fractions, FractionsOptions{pka, ph, json});
}

TEST(FractionsCommand, OnePhListsEachStateFullyProtonatedFirst) {
  // Acetic acid at pH 7.4: 1 / (1 + 10^(7.4 - 4.76)) and its complement.
  const Printed printed = fractions("4.76", "7.4");
  EXPECT_EQ(printed.code, 0);
  EXPECT_EQ(printed.err, "");
  EXPECT_EQ(printed.out,
            "Molar fractions at pH 7.4 (pKa 4.76)\n"
            "  HA  0.00228563\n"
            "  A-  0.997714\n");
}

TEST(FractionsCommand, ARangeIsATableWithOneRowPerPh) {
  // Diprotic, pKa 4 and 10: at pH 4 and 10 the neighbouring forms are equal.
  const Printed printed = fractions("4,10", "4:10:6");
  EXPECT_EQ(printed.code, 0);
  EXPECT_EQ(printed.out,
            "Molar fractions (pKa 4, 10)\n"
            "pH        H2A           HA-           A2-\n"
            "4         0.5           0.5           5e-07\n"
            "10        5e-07         0.5           0.5\n");
}

TEST(FractionsCommand, JsonHasOneObjectPerPhWithItsPkaAndFractions) {
  const Printed printed = fractions("6.35,10.33", "8.3:8.4:0.1", true);
  ASSERT_EQ(printed.code, 0) << printed.err;
  const nlohmann::json entries = nlohmann::json::parse(printed.out);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[1]["ph"], 8.4);
  EXPECT_EQ(entries[0]["pka"], nlohmann::json::parse("[6.35, 10.33]"));
  // Carbonic acid at pH 8.3, evaluated separately with 40-digit decimals.
  const std::vector<double> expected = {0.010994223267566588, 0.97986118012705747, 0.0091445966053759157};
  const std::vector<double> got = entries[0]["fractions"];
  ASSERT_EQ(got.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(got[i], expected[i], 1e-12 * expected[i]);
}

TEST(FractionsCommand, UnusableValuesAreUsageErrorsWithTheReason) {
  const struct {
    const char* pka;
    const char* ph;
    const char* err;
  } cases[] = {
      {"9.2,4.76", "7",
       "korvan-cli: --pka: the pKa values must be ascending, first dissociation first: 4.76 follows 9.2\n"},
      {"4.76,x", "7", "korvan-cli: --pka: \"x\" is not a finite number\n"},
      {"4.76", "inf", "korvan-cli: --ph: \"inf\" is not a finite number\n"},
      {"4.76", "0:14:0", "korvan-cli: --ph: the step \"0\" does not lead from \"0\" to \"14\"\n"},
  };
  for (const auto& c : cases) {
    const Printed printed = fractions(c.pka, c.ph);
    EXPECT_EQ(printed.code, 2) << c.pka << " " << c.ph;
    EXPECT_EQ(printed.out, "");
    EXPECT_EQ(printed.err, c.err);
  }
}

TEST(FractionsCommand, NegativeValuesPassTheCommandLine) {
  using testing_support::run_shell;
  const std::string cli = std::string("'") + KORVAN_CLI_PATH + "'";
  const auto outcome = run_shell(cli + " fractions --pka -2,50 --ph -1:0:1 --json");
  EXPECT_EQ(outcome.code, 0) << outcome.out;
  EXPECT_EQ(nlohmann::json::parse(outcome.out).size(), 2u);
  EXPECT_EQ(run_shell(cli + " fractions --pka 4.76").code, 2);  // --ph is required
}

// Discards what is written, as a pipe to a program that reads it would take it.
class Discard : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// 1,000 pKa values over 93,334 pH values once peaked at 6.9 GB with --json:
// the whole document was built before a byte was written. Rows go out as they
// are made now, in a budget far below what the whole would take.
TEST(FractionsCommand, AWideLongTableIsWrittenRowByRowInLittleMemory) {
  std::string pka;
  for (int i = 0; i < 300; ++i) pka += (i ? "," : "") + std::to_string(i * 0.04);
  for (bool json : {false, true}) {
    SCOPED_TRACE(json ? "--json" : "table");
    Discard discard;
    std::ostream out(&discard);
    std::ostringstream err;
    int code = -1;
    {
      const testing_support::AllocationBudget budget(std::size_t{16} << 20,
                                                     testing_support::AllocationBudget::Covers::this_thread);
      code = execute_fractions({pka, "0:14:0.0007", json}, out, err);  // 20,001 pH values
    }
    EXPECT_FALSE(testing_support::AllocationBudget::refused());
    EXPECT_EQ(code, 0) << err.str();
  }
}

}  // namespace
}  // namespace korvan
