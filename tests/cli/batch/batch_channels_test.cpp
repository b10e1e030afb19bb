// Batch tables with `channel` and `fraction` columns: the reactions block,
// the --reactions outputs and the row summaries' channel fields.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "cli/batch/batch_runner.h"
#include "support/corpus.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace korvan {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::read_bytes;

const fs::path CORPUS = fs::path(KORVAN_CORPUS_DIR) / "gaussian" / "goodvibes-examples";

struct BatchResult {
  int code = 0;
  std::string out;
  std::string err;
};

class BatchChannels : public testing::Test {
 protected:
  void SetUp() override { KORVAN_SKIP_WITHOUT_CORPUS(CORPUS); }

  // The species cells of a pathway, from the corpus.
  static std::string aminoxylation(const std::string& ts) {
    const fs::path c = CORPUS / "gconf_ee_boltz";
    return (c / "aminox_cat_conf65_S.log").string() + "," + (c / "aminox_subs_conf713.log").string() + "," +
           (c / ts).string() + "," + (c / "aminox_cat_conf212_S.log").string() + "," +
           (c / "aminox_subs_conf713.log").string() + ",yes,yes";
  }
  static std::string hcn() {
    return (CORPUS / "HCN_singlet.out").string() + ",," + (CORPUS / "HCN_triplet.out").string() + "," +
           (CORPUS / "HCN_singlet.out").string() + ",,,";
  }
  // A transition state below its reactant, of files that print no geometry
  // (a transition state of other atoms than the reactants' is refused).
  static std::string negative_barrier() {
    const fs::path window = fs::path(KORVAN_TEST_DATA_DIR) / "window";
    return (window / "reactant.log").string() + ",," + (window / "low-ts.log").string() + "," +
           (window / "product.log").string() + ",,,";
  }

  static constexpr const char* HEADER =
      "channel,fraction,title,react1,react2,ts,prod1,prod2,cage,diffusion,solvent,radius1,radius2,distance\n";
  static std::string diffusion_cells() { return ",Water,3.5,2.5,5.0\n"; }
  static std::string no_diffusion_cells() { return ",,,,\n"; }

  fs::path write_table(const std::string& text) const { return folder_.write("channels.csv", text); }

  BatchResult run(const fs::path& table, std::optional<fs::path> reactions = std::nullopt,
                  std::optional<fs::path> json_summary = std::nullopt, const std::string& units = "molar") const {
    BatchOptions options;
    options.table = table;
    options.units = units;
    options.reactions = std::move(reactions);
    options.json = std::move(json_summary);
    std::ostringstream out, err;
    BatchResult result;
    result.code = run_batch(options, out, err);
    result.out = out.str();
    result.err = err.str();
    return result;
  }

  // Every row's rateCte from a JSON summary, by row number.
  static std::map<int, double> rates_of(const fs::path& summary) {
    std::map<int, double> rates;
    for (const json& row : json::parse(read_bytes(summary)))
      if (!row["rateCte"].is_null()) rates[row["row"]] = row["rateCte"];
    return rates;
  }

  testing_support::TempFolder folder_{"korvan-channels"};
};

TEST_F(BatchChannels, TwoReactionsOneOfThemIncomplete) {
  const fs::path table =
      write_table(std::string(HEADER) +  //
                  "aminox,0.8,TS1," + aminoxylation("Aminoxylation_TS1_R.log") + diffusion_cells() + "HCN,,isomer," +
                  hcn() + no_diffusion_cells() +  //
                  "aminox, 0.2 ,TS2," + aminoxylation("Aminoxylation_TS2_S.log") + diffusion_cells() +
                  "HCN,0.5,unreadable,missing.log,,missing.log,,,," + no_diffusion_cells() + "HCN,1,negative," +
                  negative_barrier() + no_diffusion_cells());
  const fs::path reactions = folder_.path() / "reactions.json";
  const fs::path summary = folder_.path() / "summary.json";
  const BatchResult result = run(table, reactions, summary);
  EXPECT_EQ(result.code, 1);  // a row failed
  const std::map<int, double> k = rates_of(summary);
  ASSERT_EQ(k.size(), 3u);  // rows 1, 2 and 3 have a rate constant

  const json got = json::parse(read_bytes(reactions));
  ASSERT_EQ(got.size(), 2u);
  const json& aminox = got[0];
  EXPECT_EQ(aminox["channel"], "aminox");
  EXPECT_EQ(aminox["units"], "M-1 s-1");
  EXPECT_EQ(aminox["complete"], true);
  EXPECT_TRUE(aminox["reason"].is_null());
  const double overall = 0.8 * k.at(1) + 0.2 * k.at(3);
  EXPECT_DOUBLE_EQ(aminox["k_overall"].get<double>(), overall);
  EXPECT_DOUBLE_EQ(aminox["k_overall_unweighted"].get<double>(), k.at(1) + k.at(3));
  ASSERT_EQ(aminox["channels"].size(), 2u);
  const json& ts2 = aminox["channels"][1];
  EXPECT_EQ(ts2["row"], 3);
  EXPECT_EQ(ts2["title"], "TS2");
  EXPECT_EQ(ts2["fraction"], 0.2);
  EXPECT_DOUBLE_EQ(ts2["rate"].get<double>(), k.at(3));
  EXPECT_DOUBLE_EQ(ts2["weighted_rate"].get<double>(), 0.2 * k.at(3));
  EXPECT_DOUBLE_EQ(ts2["branching"].get<double>(), 0.2 * k.at(3) / overall * 100);

  const json& isomer = got[1];
  EXPECT_EQ(isomer["channel"], "HCN");
  EXPECT_EQ(isomer["units"], "s-1");
  EXPECT_EQ(isomer["complete"], false);
  EXPECT_EQ(isomer["incomplete_rows"], json::parse("[4, 5]"));
  EXPECT_EQ(isomer["reason"], "left out of the sum: row 4 (failed), row 5 (negative barrier)");
  EXPECT_DOUBLE_EQ(isomer["k_overall"].get<double>(), k.at(2));  // the empty fraction is 1
  EXPECT_TRUE(isomer["channels"][1]["rate"].is_null());
  EXPECT_TRUE(isomer["channels"][2]["branching"].is_null());

  // stdout: the block after the rows; the rows' messages stay on stderr.
  EXPECT_NE(result.out.find("Reactions\n\nReaction: aminox\n  Units:                        M-1 s-1\n"),
            std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("  Complete:                     no: left out of the sum: row 4 (failed), row 5 "
                            "(negative barrier)\n"),
            std::string::npos)
      << result.out;
  EXPECT_EQ(result.out.rfind("Reactions\n", 0), 0u) << "with an output option only the block is on stdout";
  EXPECT_NE(result.err.find("korvan-cli: row 4 (unreadable): React-1: missing.log: cannot open"), std::string::npos);
}

// cm3 molecule-1 s-1: a bimolecular k over 6.02214076e20, in the summary,
// the reactions' sums and the block; a unimolecular one stays s-1.
TEST_F(BatchChannels, MoleculeUnitsReachTheSummaryTheReactionsAndTheBlock) {
  const fs::path table = write_table(std::string(HEADER) +  //
                                     "aminox,0.8,TS1," + aminoxylation("Aminoxylation_TS1_R.log") + diffusion_cells() +
                                     "HCN,,isomer," + hcn() + no_diffusion_cells() + "aminox,0.2,TS2," +
                                     aminoxylation("Aminoxylation_TS2_S.log") + diffusion_cells());
  const fs::path molar_reactions = folder_.path() / "molar.json", molar_summary = folder_.path() / "rows.json";
  const fs::path reactions = folder_.path() / "molecule.json", summary = folder_.path() / "molecule-rows.json";
  ASSERT_EQ(run(table, molar_reactions, molar_summary).code, 0);
  const BatchResult result = run(table, reactions, summary, "molecule");
  ASSERT_EQ(result.code, 0) << result.err;
  constexpr double PER_MOLAR = 6.02214076e20;
  const std::map<int, double> molar = rates_of(molar_summary), molecule = rates_of(summary);
  EXPECT_DOUBLE_EQ(molecule.at(1), molar.at(1) / PER_MOLAR);
  EXPECT_DOUBLE_EQ(molecule.at(2), molar.at(2));
  const json rows = json::parse(read_bytes(summary));
  EXPECT_EQ(rows[0]["units"], "cm3 molecule-1 s-1");
  EXPECT_EQ(rows[0]["reverse_rate_units"], "cm3 molecule-1 s-1");
  EXPECT_EQ(rows[1]["units"], "s-1");

  const json sums = json::parse(read_bytes(reactions)), molar_sums = json::parse(read_bytes(molar_reactions));
  EXPECT_EQ(sums[0]["units"], "cm3 molecule-1 s-1");
  EXPECT_DOUBLE_EQ(sums[0]["k_overall"].get<double>(), molar_sums[0]["k_overall"].get<double>() / PER_MOLAR);
  EXPECT_DOUBLE_EQ(sums[0]["channels"][1]["rate"].get<double>(), molecule.at(3));
  EXPECT_DOUBLE_EQ(sums[0]["channels"][1]["branching"].get<double>(),
                   molar_sums[0]["channels"][1]["branching"].get<double>());
  EXPECT_EQ(sums[1]["units"], "s-1");
  EXPECT_EQ(sums[1]["k_overall"], molar_sums[1]["k_overall"]);
  EXPECT_NE(result.out.find("Reaction: aminox\n  Units:                        cm3 molecule-1 s-1\n"),
            std::string::npos)
      << result.out;
}

TEST_F(BatchChannels, MixedUnitsHaveNoSum) {
  const fs::path table = write_table(std::string(HEADER) +  //
                                     "mixed,,TS1," + aminoxylation("Aminoxylation_TS1_R.log") + diffusion_cells() +
                                     "mixed,,isomer," + hcn() + no_diffusion_cells());
  const fs::path reactions = folder_.path() / "reactions.csv";
  const BatchResult result = run(table, reactions);
  EXPECT_EQ(result.code, 0) << result.err;
  EXPECT_NE(result.out.find("  Units:                        mixed (s-1 and M-1 s-1)\n"
                            "  k_overall:                    none\n"),
            std::string::npos)
      << result.out;
  const std::string csv = read_bytes(reactions);
  const std::string reason =
      "\"the channels mix one-reactant (s-1) and two-reactant (M-1 s-1) rate constants, which cannot be added\"";
  EXPECT_EQ(csv.substr(0, csv.find('\n') + 1),
            "channel,k_overall,k_overall_unweighted,units,complete,incomplete_rows,reason,row,title,fraction,rate,"
            "weighted_rate,branching\n");
  // Both channel lines carry the reaction's empty sum; its reason, the first.
  EXPECT_NE(csv.find("\"mixed\",,,,false,," + reason + ",1,\"TS1\",1.0,"), std::string::npos) << csv;
  EXPECT_NE(csv.find("\"mixed\",,,,false,,,2,\"isomer\",1.0,"), std::string::npos) << csv;
}

TEST_F(BatchChannels, AFractionCellOutsideZeroToOneFailsOnlyItsRow) {
  const struct {
    const char* cell;
    std::optional<double> fraction;  // none: the row fails
  } cases[] = {
      {"", 1.0},    {" 0.5 ", 0.5}, {"1", 1.0},  {"1e-3", 1e-3}, {".25", 0.25}, {"0", {}},      {"1.5", {}},
      {"-0.2", {}}, {"abc", {}},    {"nan", {}}, {"inf", {}},    {"0,5", {}},   {"1e-400", {}}, {"1.0000001", {}},
  };
  std::string text = "fraction,title,react1,react2,ts,prod1,prod2\n";
  for (const auto& c : cases)
    text += "\"" + std::string(c.cell) + "\",cell," + hcn().substr(0, hcn().size() - 2) + "\n";
  const fs::path summary = folder_.path() / "summary.json";
  const BatchResult result = run(write_table(text), std::nullopt, summary);
  EXPECT_EQ(result.code, 1);
  EXPECT_EQ(result.out, "") << "no channel column: no reactions block";
  const json rows = json::parse(read_bytes(summary));
  ASSERT_EQ(rows.size(), std::size(cases));
  std::string expected_err;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const json& row = rows[i];
    if (cases[i].fraction) {
      EXPECT_EQ(row["status"], "ok") << cases[i].cell;
      EXPECT_EQ(row["fraction"], *cases[i].fraction) << cases[i].cell;
    } else {
      EXPECT_EQ(row["status"], "error") << cases[i].cell;
      EXPECT_TRUE(row["fraction"].is_null());
      expected_err += "korvan-cli: row " + std::to_string(i + 1) + " (cell): Invalid table cell: fraction: \"" +
                      cases[i].cell + "\" is not a molar fraction in (0, 1]\n";
    }
    EXPECT_TRUE(row["channel"].is_null());
    EXPECT_TRUE(row["branching"].is_null());
  }
  EXPECT_EQ(result.err, expected_err);
}

TEST_F(BatchChannels, RowSummariesGainChannelFractionAndBranching) {
  const fs::path table = write_table(std::string(HEADER) +  //
                                     "aminox,0.8,TS1," + aminoxylation("Aminoxylation_TS1_R.log") + diffusion_cells() +
                                     ",,alone," + hcn() + no_diffusion_cells() + "aminox,0.2,TS2," +
                                     aminoxylation("Aminoxylation_TS2_S.log") + diffusion_cells());
  const fs::path summary = folder_.path() / "summary.json";
  EXPECT_EQ(run(table, std::nullopt, summary).code, 0);
  const json rows = json::parse(read_bytes(summary));
  const std::map<int, double> k = rates_of(summary);
  EXPECT_EQ(rows[0]["channel"], "aminox");
  EXPECT_EQ(rows[0]["fraction"], 0.8);
  EXPECT_DOUBLE_EQ(rows[0]["branching"].get<double>(), 0.8 * k.at(1) / (0.8 * k.at(1) + 0.2 * k.at(3)) * 100);
  EXPECT_TRUE(rows[1]["channel"].is_null());  // an empty channel cell: in no reaction
  EXPECT_EQ(rows[1]["fraction"], 1.0);
  EXPECT_TRUE(rows[1]["branching"].is_null());
  // The new keys come after every key a summary had before.
  const auto ordered = nlohmann::ordered_json::parse(read_bytes(summary));
  EXPECT_EQ(std::prev(ordered[2].end()).key(), "branching");
}

TEST_F(BatchChannels, AFractionColumnAloneEndsBothSummariesInTheChannelFields) {
  const fs::path table = write_table("fraction,title,react1,react2,ts,prod1,prod2\n0.5,isomer," +
                                     hcn().substr(0, hcn().size() - 2) + "\n");
  BatchOptions options;
  options.table = table;
  options.csv = folder_.path() / "summary.csv";
  options.json = folder_.path() / "summary.json";
  std::ostringstream out, err;
  ASSERT_EQ(run_batch(options, out, err), 0) << err.str();
  const std::string csv = read_bytes(*options.csv);
  const std::string header = csv.substr(0, csv.find('\n'));
  EXPECT_TRUE(header.ends_with(",frequency_negative,units,channel,fraction,branching")) << header;
  const std::string line = csv.substr(header.size() + 1);
  EXPECT_TRUE(line.ends_with(",\"\",0.5,\n")) << "no reaction, f = 0.5, no branching: " << line;
  const json row = json::parse(read_bytes(*options.json))[0];
  EXPECT_TRUE(row["channel"].is_null());
  EXPECT_EQ(row["fraction"], 0.5);
  EXPECT_TRUE(row["branching"].is_null());
}

TEST_F(BatchChannels, NamesAndTitlesFromTheTableReachTheTerminalAndTheCsvFilesAsSafeText) {
  // A channel name with an escape sequence and a Latin-1 byte ("caf\xE9"), a
  // title with one that would clear the screen.
  const fs::path table = write_table("channel,title,react1,react2,ts,prod1,prod2\n\"\x1B[31mcaf\xE9\",\"t\x1B[2J\"," +
                                     hcn().substr(0, hcn().size() - 2) + "\n");
  const fs::path reactions = folder_.path() / "reactions.csv";
  BatchOptions options;
  options.table = table;
  options.reactions = reactions;
  options.csv = folder_.path() / "summary.csv";
  std::ostringstream out, err;
  ASSERT_EQ(run_batch(options, out, err), 0) << err.str();
  const std::string replacement = "\xEF\xBF\xBD";
  EXPECT_EQ(out.str().find('\x1B'), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("Reaction: " + replacement + "[31mcaf" + replacement + "\n"), std::string::npos)
      << out.str();
  EXPECT_NE(out.str().find("t" + replacement + "[2J\n"), std::string::npos) << out.str();
  // The files keep control characters (they are data) but hold only UTF-8.
  const std::string channel = "\"\x1B[31mcaf" + replacement + "\"";
  EXPECT_NE(read_bytes(reactions).find("\n" + channel + ","), std::string::npos) << read_bytes(reactions);
  EXPECT_EQ(read_bytes(reactions).find('\xE9'), std::string::npos);
  EXPECT_NE(read_bytes(*options.csv).find("," + channel + ",1.0,100.0\n"), std::string::npos)
      << read_bytes(*options.csv);
}

TEST_F(BatchChannels, ReactionsWithoutAChannelColumnAreAnEmptyListAndANote) {
  const fs::path table =
      write_table("title,react1,react2,ts,prod1,prod2\nisomer," + hcn().substr(0, hcn().size() - 2) + "\n");
  const fs::path reactions = folder_.path() / "reactions.json";
  const BatchResult result = run(table, reactions);
  EXPECT_EQ(result.code, 0);
  EXPECT_EQ(result.err, "korvan-cli: --reactions: the table has no channel column\n");
  EXPECT_EQ(read_bytes(reactions), "[]\n");
}

}  // namespace
}  // namespace korvan
