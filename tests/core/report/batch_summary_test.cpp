#include "core/report/batch_summary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace korvan {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

std::vector<RowSummary> sample_rows() {
  SummaryNumbers ok = {-12.345678901234567,
                       8.5,
                       290000.0,
                       3.0600000000000001,
                       1e-05,
                       2.5e+16,
                       0.1,
                       -1.0,
                       2.0,
                       -3.25,
                       4.0,
                       298.15,
                       -1500.123};
  SummaryNumbers warning = {1.5, -0.75, NaN, 1.0, NaN, NaN, NaN, 0.0, -0.0, 1.0, 2.0, 298.15, -300.0};
  // A + B -> C + D with K = 2.5; A -> B + C without a rate, K = 0.5 M.
  const ReactionEquilibrium two_to_two{2.5, 116000.0, 2, 2};
  const ReactionEquilibrium one_to_two{0.5, NaN, 1, 2};
  return {
      {1, "OH + \"A\", site 1", RowStatus::ok, "", ok, std::nullopt, std::nullopt, two_to_two},
      {2, "Title", RowStatus::warning,
       "Negative free-energy barrier: \xCE\x94G\xE2\x80\xA1 is negative for this pathway.\nConventional TST can't be "
       "used for this mechanism.",
       warning, std::nullopt, std::nullopt, one_to_two},
      {3, "broken", RowStatus::error, "Missing data: Please load: Transition state", std::nullopt, std::nullopt,
       std::nullopt, std::nullopt},
  };
}

TEST(BatchSummary, CsvQuotesTextsAndPrintsShortestNumbers) {
  EXPECT_EQ(summary_csv(sample_rows(), RateUnits::molar),
            "row,title,status,message,Greact,Gact,rateCte,Kappa,ALPH1,ALPH2,U,dH_react,dHact,Zreact,Zact,temp,"
            "frequency_negative,units\n"
            "1,\"OH + \"\"A\"\", site 1\",ok,\"\",-12.345678901234567,8.5,290000.0,3.06,1e-05,2.5e+16,0.1,-1.0,2.0,"
            "-3.25,4.0,298.15,-1500.123,M-1 s-1\n"
            "2,\"Title\",warning,\"Negative free-energy barrier: \xCE\x94G\xE2\x80\xA1 is negative for this "
            "pathway.\nConventional TST can't be used for this mechanism.\",1.5,-0.75,,1.0,,,,0.0,-0.0,1.0,2.0,"
            "298.15,-300.0,s-1\n"
            "3,\"broken\",error,\"Missing data: Please load: Transition state\",,,,,,,,,,,,,,\n");
}

TEST(BatchSummary, JsonHasNullForNaNAndFailedRows) {
  const auto json = nlohmann::json::parse(summary_json(sample_rows(), RateUnits::molar));
  ASSERT_EQ(json.size(), 3u);
  EXPECT_EQ(json[0]["row"], 1);
  EXPECT_EQ(json[0]["title"], "OH + \"A\", site 1");
  EXPECT_EQ(json[0]["status"], "ok");
  EXPECT_EQ(json[0]["message"], "");
  // Full precision: the number reads back to the same double.
  EXPECT_EQ(json[0]["Greact"].get<double>(), -12.345678901234567);
  EXPECT_EQ(json[0]["ALPH2"].get<double>(), 2.5e+16);
  EXPECT_EQ(json[1]["status"], "warning");
  EXPECT_TRUE(json[1]["rateCte"].is_null());
  EXPECT_EQ(json[1]["Kappa"].get<double>(), 1.0);
  EXPECT_TRUE(std::signbit(json[1]["dHact"].get<double>()));
  EXPECT_EQ(json[2]["status"], "error");
  for (std::string_view name : SUMMARY_NUMBER_NAMES) EXPECT_TRUE(json[2][std::string(name)].is_null()) << name;
}

TEST(BatchSummary, JsonKeysInSummaryOrder) {
  const std::string text = summary_json(sample_rows(), RateUnits::molar);
  std::size_t at = text.find("\"row\"");
  for (std::string_view key : {"title", "status", "message"}) {
    const std::size_t next = text.find("\"" + std::string(key) + "\"");
    EXPECT_LT(at, next) << key;
    at = next;
  }
  for (std::string_view key : SUMMARY_NUMBER_NAMES) {
    const std::size_t next = text.find("\"" + std::string(key) + "\"");
    EXPECT_LT(at, next) << key;
    at = next;
  }
}

TEST(BatchSummary, JsonSurvivesATitleThatIsNotUtf8) {
  std::vector<RowSummary> rows = {
      {1, "caf\xE9", RowStatus::error, "x", std::nullopt, std::nullopt, std::nullopt, std::nullopt}};
  const auto json = nlohmann::json::parse(summary_json(rows, RateUnits::molar));
  EXPECT_EQ(json[0]["title"], "caf\xEF\xBF\xBD");
}

// 1 M = 6.02214076e20 molecule cm^-3: a bimolecular k and a reverse rate of
// two products divided by it, K of one more product than reactants times
// it; a unimolecular k and a K without units unchanged (values by python3).
TEST(BatchSummary, UnitsNameEveryRateAndMoleculeUnitsConvertTheBimolecularOnes) {
  const auto molar = nlohmann::json::parse(summary_json(sample_rows(), RateUnits::molar));
  EXPECT_EQ(molar[0]["units"], "M-1 s-1");
  EXPECT_EQ(molar[0]["equilibrium_constant"], 2.5);
  EXPECT_EQ(molar[0]["equilibrium_constant_units"], "1");
  EXPECT_EQ(molar[0]["reverse_rate"], 116000.0);
  EXPECT_EQ(molar[0]["reverse_rate_units"], "M-1 s-1");
  EXPECT_EQ(molar[1]["units"], "s-1");
  EXPECT_EQ(molar[1]["equilibrium_constant_units"], "M");
  EXPECT_TRUE(molar[1]["reverse_rate"].is_null());
  for (const char* key :
       {"units", "equilibrium_constant", "equilibrium_constant_units", "reverse_rate", "reverse_rate_units"})
    EXPECT_TRUE(molar[2][key].is_null()) << key;

  const auto molecule = nlohmann::json::parse(summary_json(sample_rows(), RateUnits::molecule));
  EXPECT_NEAR(molecule[0]["rateCte"].get<double>(), 4.815563294804155e-16, 1e-30);
  EXPECT_EQ(molecule[0]["units"], "cm3 molecule-1 s-1");
  EXPECT_EQ(molecule[0]["equilibrium_constant"], 2.5);
  EXPECT_NEAR(molecule[0]["reverse_rate"].get<double>(), 1.926225317921662e-16, 1e-30);
  EXPECT_EQ(molecule[0]["reverse_rate_units"], "cm3 molecule-1 s-1");
  EXPECT_EQ(molecule[1]["units"], "s-1");
  EXPECT_NEAR(molecule[1]["equilibrium_constant"].get<double>(), 3.01107038e+20, 1e6);
  EXPECT_EQ(molecule[1]["equilibrium_constant_units"], "molecule cm-3");
  EXPECT_EQ(molecule[1]["reverse_rate_units"], "cm3 molecule-1 s-1");
  EXPECT_EQ(molecule[0]["Greact"], molar[0]["Greact"]);

  const std::string csv = summary_csv(sample_rows(), RateUnits::molecule);
  EXPECT_NE(csv.find(",4.815563294804155e-16,3.06,"), std::string::npos) << csv;
  EXPECT_NE(csv.find(",-1500.123,cm3 molecule-1 s-1\n"), std::string::npos) << csv;
  EXPECT_NE(csv.find(",-300.0,s-1\n"), std::string::npos) << csv;
}

TEST(BatchSummary, NoRowsGiveHeaderAndEmptyArray) {
  EXPECT_EQ(summary_csv({}, RateUnits::molar).find('\n'), summary_csv({}, RateUnits::molar).size() - 1);
  EXPECT_EQ(summary_json({}, RateUnits::molar), "[]\n");
}

}  // namespace
}  // namespace korvan
