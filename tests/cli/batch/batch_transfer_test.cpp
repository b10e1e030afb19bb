// Batch tables with a `kind` column: electron-transfer rows beside
// transition-state rows, their channels summed with the fractions, their
// cells and files checked, and a table whose rows are all tst written as
// before.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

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
const fs::path TRANSFER = fs::path(KORVAN_TEST_DATA_DIR) / "transfer";
const fs::path DATA = fs::path(KORVAN_TEST_DATA_DIR) / "batch";

// The made-up transfer N2O(-) + NO2 -> N2O + NO2(-) of tests/data/transfer
// (make_fixtures.py), evaluated by hand with python3 from its printed
// energies and CODATA 2018 constants at 298.15 K: k_SET from the vertical
// single points, and k_SET for λ = 100 kcal/mol,
// (k_B T/h) exp(−(λ + ΔG°)² / (4 λ R T)) with ΔG° = −19.857538127516253.
constexpr double RATE_FROM_VERTICALS = 815682510221.3611;
constexpr double RATE_LAMBDA_100 = 10.552937793712642;

struct BatchResult {
  int code = 0;
  std::string out;
  std::string err;
};

class BatchTransfer : public testing::Test {
 protected:
  static std::string transfer_species() {
    return (TRANSFER / "react1.log").string() + "," + (TRANSFER / "react2.log").string() + ",," +
           (TRANSFER / "prod1.log").string() + "," + (TRANSFER / "prod2.log").string();
  }
  static std::string verticals() {
    return (TRANSFER / "vertical1.log").string() + "," + (TRANSFER / "vertical2.log").string();
  }

  BatchResult run(const fs::path& table, std::optional<fs::path> reactions = std::nullopt,
                  std::optional<fs::path> json_summary = std::nullopt) const {
    BatchOptions options;
    options.table = table;
    options.reactions = std::move(reactions);
    options.json = std::move(json_summary);
    std::ostringstream out, err;
    BatchResult result;
    result.code = run_batch(options, out, err);
    result.out = out.str();
    result.err = err.str();
    return result;
  }

  testing_support::TempFolder folder_{"korvan-batch-transfer"};
};

TEST_F(BatchTransfer, ReactionSumsATransitionStateChannelAndElectronTransferChannels) {
  KORVAN_SKIP_WITHOUT_CORPUS(CORPUS);
  const fs::path c = CORPUS / "gconf_ee_boltz";
  const std::string tst = (c / "aminox_cat_conf65_S.log").string() + "," + (c / "aminox_subs_conf713.log").string() +
                          "," + (c / "Aminoxylation_TS1_R.log").string() + "," +
                          (c / "aminox_cat_conf212_S.log").string() + "," + (c / "aminox_subs_conf713.log").string();
  const fs::path table =
      folder_.write("scavenging.csv",
                    "channel,fraction,kind,title,react1,react2,ts,prod1,prod2,vertical1,vertical2,lambda\n"
                    "scavenging,0.4,tst,HAT," +
                        tst + ",,,\n" + "scavenging,0.6,electron-transfer,SET," + transfer_species() +
                        ",,,100\n"
                        "four-point,,Electron-Transfer,SET from verticals," +
                        transfer_species() + "," + verticals() + ",\n");
  const fs::path reactions = folder_.path() / "reactions.json";
  const fs::path summary = folder_.path() / "summary.json";
  const BatchResult result = run(table, reactions, summary);
  EXPECT_EQ(result.code, 0) << result.err;
  EXPECT_EQ(result.err, "");

  // By hand (python3) from the rate constants the summary prints, k(HAT) =
  // 3.3409567128023294 and k(SET) = 10.552937793712642 (as above):
  // k_overall = 0.4 k(HAT) + 0.6 k(SET) = 7.668145361348517, Γ(HAT) = 17.43 %,
  // Γ(SET) = 82.57 %, and 13.9 without the fractions.
  for (const char* line : {"  k_overall:                    7.67e+00\n", "  k_overall without fractions:  1.39e+01\n",
                           "      1  0.4        3.34e+00   1.34e+00   17.43   HAT\n",
                           "      2  0.6        1.06e+01   6.33e+00   82.57   SET\n",
                           "      3  1          8.16e+11   8.16e+11   100.00  SET from verticals\n"})
    EXPECT_NE(result.out.find(line), std::string::npos) << line << result.out;

  const json rows = json::parse(read_bytes(summary));
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_NEAR(rows[0]["rateCte"].get<double>(), 3.3409567128023294, 1e-12);
  EXPECT_NEAR(rows[1]["rateCte"].get<double>(), RATE_LAMBDA_100, 1e-9 * RATE_LAMBDA_100);
  EXPECT_NEAR(rows[1]["Greact"].get<double>(), -19.857538127516253, 1e-9);
  EXPECT_NEAR(rows[1]["Gact"].get<double>(), 16.05703548745628, 1e-9);
  EXPECT_TRUE(rows[1]["Kappa"].is_null());  // no tunnelling in a transfer
  // A + B -> A+ + B-: K = exp(-ΔG°/RT) without units, the back transfer k/K.
  const double K = std::exp(19.857538127516253 / (0.001987 * 298.15));
  EXPECT_EQ(rows[1]["units"], "M-1 s-1");
  EXPECT_NEAR(rows[1]["equilibrium_constant"].get<double>(), K, 1e-8 * K);
  EXPECT_EQ(rows[1]["equilibrium_constant_units"], "1");
  EXPECT_NEAR(rows[1]["reverse_rate"].get<double>(), RATE_LAMBDA_100 / K, 1e-8 * RATE_LAMBDA_100 / K);
  EXPECT_EQ(rows[1]["reverse_rate_units"], "M-1 s-1");
  EXPECT_NEAR(rows[2]["rateCte"].get<double>(), RATE_FROM_VERTICALS, 1e-9 * RATE_FROM_VERTICALS);
  // Each row's kind as the table names it, in its own letter case or not.
  EXPECT_EQ(rows[0]["kind"], "tst");
  EXPECT_EQ(rows[1]["kind"], "electron-transfer");
  EXPECT_EQ(rows[2]["kind"], "electron-transfer");

  const json got = json::parse(read_bytes(reactions));
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0]["units"], "M-1 s-1");
  EXPECT_EQ(got[0]["complete"], true);
  EXPECT_NEAR(got[0]["k_overall"].get<double>(), 7.668145361348517, 1e-9);
  EXPECT_NEAR(got[0]["channels"][1]["branching"].get<double>(), 82.57, 0.005);
  EXPECT_EQ(got[0]["channels"][0]["kind"], "tst");
  EXPECT_EQ(got[0]["channels"][1]["kind"], "electron-transfer");
  EXPECT_EQ(got[1]["channels"][0]["kind"], "electron-transfer");
  EXPECT_NEAR(got[1]["k_overall"].get<double>(), RATE_FROM_VERTICALS, 1e-9 * RATE_FROM_VERTICALS);
}

TEST_F(BatchTransfer, ElectronTransferRowPrintsWhatTransferPrintsAndLimitsByDiffusion) {
  const fs::path table =
      folder_.write("set.csv",
                    "kind,title,react1,react2,ts,prod1,prod2,lambda,diffusion,solvent,radius1,radius2,distance\n"
                    "electron-transfer,limited," +
                        transfer_species() + ",20,yes,Water,3.0,3.0,6.0\n");
  const BatchResult result = run(table);
  EXPECT_EQ(result.code, 0) << result.err;
  for (const char* line :
       {"Electron transfer (Marcus): limited\n", "λ (given) = 20.00 kcal/mol\n", "k(SET) = 6.21e+12 M^-1 s^-1\n",
        "k(diff) = ", "k (diffusion-limited) = ", "\n______________________________________\n"})
    EXPECT_NE(result.out.find(line), std::string::npos) << line << result.out;
}

TEST_F(BatchTransfer, CellsThatDoNotFitTheRowsKindFailTheirRowAlone) {
  const std::string species = transfer_species();
  struct Case {
    std::string cells;  // kind,title,react1,react2,ts,prod1,prod2,vertical1,vertical2,lambda
    std::string message;
  };
  const fs::path ts = fs::path(KORVAN_TEST_DATA_DIR) / "window" / "ts.log";
  const std::vector<Case> cases = {
      {"bogus,k," + species + ",,,20", "Invalid table cell: kind: \"bogus\" is not tst or electron-transfer"},
      {"tst,t," + species + ",,,20",
       "Invalid table cell: lambda: only an electron-transfer row (kind "
       "electron-transfer) takes it"},
      {"electron-transfer,both," + species + "," + verticals() + ",20",
       "Invalid table cell: lambda: give either λ or the two vertical single points, not both"},
      {"electron-transfer,none," + species + ",,,",
       "Invalid table cell: lambda: an electron-transfer row needs vertical1 and vertical2, or lambda"},
      {"electron-transfer,one," + species + "," + (TRANSFER / "vertical1.log").string() + ",,",
       "Invalid table cell: vertical2: needed with vertical1"},
      {"electron-transfer,negative," + species + ",,,-3",
       "Invalid table cell: lambda: \"-3\" is not a reorganisation energy in kcal/mol above 0"},
      {"electron-transfer,no reactant 2," + (TRANSFER / "react1.log").string() + ",,," +
           (TRANSFER / "prod1.log").string() + "," + (TRANSFER / "prod2.log").string() + ",,,20",
       "Invalid table cell: react2: an electron-transfer row needs react1, react2, prod1 and prod2"},
      {"electron-transfer,with ts," + (TRANSFER / "react1.log").string() + "," + (TRANSFER / "react2.log").string() +
           "," + ts.string() + "," + (TRANSFER / "prod1.log").string() + "," + (TRANSFER / "prod2.log").string() +
           ",,,20",
       "Invalid table cell: ts: an electron-transfer row has no transition state"},
      {"electron-transfer,charge," + species + "," + (TRANSFER / "vertical1_charge.log").string() + "," +
           (TRANSFER / "vertical2.log").string() + ",",
       "Run error: Vertical 1: the vertical " + (TRANSFER / "vertical1_charge.log").string() +
           " job 1 has charge -1 and its product " + (TRANSFER / "prod1.log").string() + " job 1 charge 0"},
  };
  std::string text = "kind,title,react1,react2,ts,prod1,prod2,vertical1,vertical2,lambda\n";
  for (const Case& c : cases) text += c.cells + "\n";
  text += "electron-transfer,fine," + species + ",,,20\n";
  const fs::path summary = folder_.path() / "bad.json";
  const BatchResult result = run(folder_.write("bad.csv", text), std::nullopt, summary);
  EXPECT_EQ(result.code, 1);
  // A failed row keeps the kind its cell names; a cell that names none is null.
  const json rows = json::parse(read_bytes(summary));
  ASSERT_EQ(rows.size(), cases.size() + 1);
  EXPECT_TRUE(rows[0]["kind"].is_null());
  EXPECT_EQ(rows[1]["kind"], "tst");
  EXPECT_EQ(rows[2]["kind"], "electron-transfer");
  EXPECT_EQ(rows.back()["kind"], "electron-transfer");
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].cells);
    EXPECT_NE(result.err.find("): " + cases[i].message + "\n"), std::string::npos) << result.err;
  }
  EXPECT_EQ(rows.back()["status"], "ok") << "the row that fits its kind runs";
  EXPECT_TRUE(rows.back()["rateCte"].is_number());
}

TEST_F(BatchTransfer, TableWhoseRowsAreAllTstWritesWhatTheTableWithoutTheColumnWrites) {
  // The corpus table with a kind column, "tst" or empty in every row, and
  // the empty electron-transfer columns: the same bytes as the table without.
  const fs::path example = DATA / "corpus_pathways.csv";
  const std::string from_table = "../../../../shared/corpus";
  const fs::path corpus = example.parent_path() / from_table;
  KORVAN_SKIP_WITHOUT_CORPUS(corpus);
  std::istringstream lines(read_bytes(example));
  std::string table;
  std::size_t row = 0;
  for (std::string line; std::getline(lines, line); ++row) {
    // The cells name the corpus from the table's folder; here, by its whole path.
    for (std::size_t at; (at = line.find(from_table)) != std::string::npos;)
      line.replace(at, from_table.size(), fs::absolute(corpus).lexically_normal().string());
    table += (row == 0 ? "kind," : row % 2 ? "tst," : ",") + line + (row == 0 ? ",vertical1,lambda\n" : ",,\n");
  }
  BatchOptions options;
  options.table = folder_.write("pathways.csv", table);
  options.save = folder_.path() / "results.txt";
  options.csv = folder_.path() / "summary.csv";
  options.json = folder_.path() / "summary.json";
  std::ostringstream out, err;
  EXPECT_EQ(run_batch(options, out, err), 1);
  EXPECT_EQ(err.str(), read_bytes(DATA / "pathways_stderr.txt"));
  EXPECT_EQ(read_bytes(*options.save), read_bytes(DATA / "pathways_results.txt"));
  EXPECT_EQ(read_bytes(*options.csv), read_bytes(DATA / "pathways_summary.csv"));
  EXPECT_EQ(read_bytes(*options.json), read_bytes(DATA / "pathways_summary.json"));
}

TEST_F(BatchTransfer, MissingCutOrWrongFilesFailTheirRowAlone) {
  // React-1 cut after its first 300 bytes, as a job still running leaves it.
  const fs::path cut = folder_.write("cut.log", read_bytes(TRANSFER / "react1.log").substr(0, 300));
  const std::string rest = (TRANSFER / "react2.log").string() + ",," + (TRANSFER / "prod1.log").string() + "," +
                           (TRANSFER / "prod2.log").string() + ",";
  const std::string missing = (folder_.path() / "missing.log").string();
  struct Case {
    std::string cells;  // title,react1,react2,ts,prod1,prod2,vertical1,vertical2
    std::string message;
  };
  const std::vector<Case> cases = {
      {"missing vertical," + (TRANSFER / "react1.log").string() + "," + rest + missing + "," +
           (TRANSFER / "vertical2.log").string(),
       "Vertical 1: " + missing + ": cannot open: No such file or directory"},
      {"cut reactant," + cut.string() + "," + rest + verticals(),
       "Thermo missing: React-1: missing/invalid thermochemical data (G, ZPE, H or T)."},
      {"product as vertical," + (TRANSFER / "react1.log").string() + "," + rest + (TRANSFER / "prod1.log").string() +
           "," + (TRANSFER / "vertical2.log").string(),
       "Run error: Vertical 1: the vertical " + (TRANSFER / "prod1.log").string() +
           " job 1 is on another geometry than " + (TRANSFER / "react1.log").string() +
           " job 1 (RMS 0.055 Å after alignment; the tolerance is 0.01 Å)"},
  };
  std::string text = "kind,title,react1,react2,ts,prod1,prod2,vertical1,vertical2\n";
  for (const Case& c : cases) text += "electron-transfer," + c.cells + "\n";
  text += "electron-transfer,fine," + transfer_species() + "," + verticals() + "\n";
  const BatchResult result = run(folder_.write("damaged.csv", text));
  EXPECT_EQ(result.code, 1);
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_NE(result.err.find("row " + std::to_string(i + 1) + " (" +
                              cases[i].cells.substr(0, cases[i].cells.find(',')) + "): " + cases[i].message + "\n"),
              std::string::npos)
        << cases[i].message << "\n"
        << result.err;
  EXPECT_NE(result.out.find("Electron transfer (Marcus): fine\n"), std::string::npos) << result.out;
}

}  // namespace
}  // namespace korvan
