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
  return {
      {1, "OH + \"A\", site 1", RowStatus::ok, "", ok, std::nullopt, std::nullopt},
      {2, "Title", RowStatus::warning,
       "Negative free-energy barrier: \xCE\x94G\xE2\x80\xA1 is negative for this pathway.\nConventional TST can't be "
       "used for this mechanism.",
       warning, std::nullopt, std::nullopt},
      {3, "broken", RowStatus::error, "Missing data: Please load: Transition state", std::nullopt, std::nullopt,
       std::nullopt},
  };
}

TEST(BatchSummary, CsvQuotesTextsAndPrintsShortestNumbers) {
  EXPECT_EQ(summary_csv(sample_rows()),
            "row,title,status,message,Greact,Gact,rateCte,Kappa,ALPH1,ALPH2,U,dH_react,dHact,Zreact,Zact,temp,"
            "frequency_negative\n"
            "1,\"OH + \"\"A\"\", site 1\",ok,\"\",-12.345678901234567,8.5,290000.0,3.06,1e-05,2.5e+16,0.1,-1.0,2.0,"
            "-3.25,4.0,298.15,-1500.123\n"
            "2,\"Title\",warning,\"Negative free-energy barrier: \xCE\x94G\xE2\x80\xA1 is negative for this "
            "pathway.\nConventional TST can't be used for this mechanism.\",1.5,-0.75,,1.0,,,,0.0,-0.0,1.0,2.0,"
            "298.15,-300.0\n"
            "3,\"broken\",error,\"Missing data: Please load: Transition state\",,,,,,,,,,,,,\n");
}

TEST(BatchSummary, JsonHasNullForNaNAndFailedRows) {
  const auto json = nlohmann::json::parse(summary_json(sample_rows()));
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
  const std::string text = summary_json(sample_rows());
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
  std::vector<RowSummary> rows = {{1, "caf\xE9", RowStatus::error, "x", std::nullopt, std::nullopt, std::nullopt}};
  const auto json = nlohmann::json::parse(summary_json(rows));
  EXPECT_EQ(json[0]["title"], "caf\xEF\xBF\xBD");
}

TEST(BatchSummary, NoRowsGiveHeaderAndEmptyArray) {
  EXPECT_EQ(summary_csv({}).find('\n'), summary_csv({}).size() - 1);
  EXPECT_EQ(summary_json({}), "[]\n");
}

}  // namespace
}  // namespace korvan
