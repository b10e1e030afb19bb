// Batch rows with conformer ensembles and single points: cells listing
// several files separated by ";", the single-point and conformers columns.
// Each row gives exactly what `korvan-cli run` gives with the same options.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/batch/batch_runner.h"
#include "cli/run_command.h"
#include "support/command_outcome.h"
#include "support/corpus.h"
#include "support/temp_folder.h"

namespace korvan {
namespace {

namespace fs = std::filesystem;

const fs::path AMINOX = fs::path(KORVAN_CORPUS_DIR) / "gaussian/goodvibes-examples/gconf_ee_boltz";
const fs::path ORCA = fs::path(KORVAN_TEST_DATA_DIR) / "orca";

std::string path(const fs::path& file) { return file.string(); }

using Outcome = testing_support::CommandOutcome;

Outcome batch(const std::string& table) {
  testing_support::TempFolder folder;
  const fs::path file = folder.path() / "table.csv";
  std::ofstream(file) << table;
  BatchOptions options;
  options.table = file;
  options.threads = 2;
  std::ostringstream out, err;
  const int code = run_batch(options, out, err);
  return {code, out.str(), err.str()};
}

Outcome run(const RunOptions& options) { return testing_support::run_in_process(execute_run, options); }

// The aminoxylation with three catalyst conformers and two transition states.
RunOptions aminoxylation() {
  RunOptions options;
  options.title = "aminox";
  options.conformer_files[0] = {path(AMINOX / "aminox_cat_conf212_S.log"), path(AMINOX / "aminox_cat_conf280_R.log"),
                                path(AMINOX / "aminox_cat_conf65_S.log")};
  options.conformer_files[2] = {path(AMINOX / "Aminoxylation_TS1_R.log"), path(AMINOX / "Aminoxylation_TS2_S.log")};
  options.files = {options.conformer_files[0][0], path(AMINOX / "aminox_subs_conf713.log"),
                   options.conformer_files[2][0], path(AMINOX / "aminox_subs_conf713.log"),
                   path(AMINOX / "aminox_cat_conf65_S.log")};
  options.print_data = true;
  return options;
}

// F- + CH3Cl on ORCA outputs, CH3Cl's electronic energy from a single point.
RunOptions sn2_with_single_point() {
  RunOptions options;
  options.title = "sn2";
  options.files = {path(ORCA / "sn2/fluoride.out"), path(ORCA / "sn2/chloromethane_link.out"),
                   path(ORCA / "orca4_ts.out"), path(ORCA / "sn2/fluoromethane.out"), path(ORCA / "sn2/chloride.out")};
  options.jobs[1] = 1;
  options.single_point_files[1] = {path(ORCA / "sn2/chloromethane_link.out")};
  options.single_point_jobs[1] = {JobNumber(2)};
  return options;
}

TEST(BatchConformers, EachRowGivesWhatRunGivesWithTheSameOptions) {
  KORVAN_SKIP_WITHOUT_CORPUS(AMINOX);
  const RunOptions ensemble = aminoxylation();
  RunOptions lowest = aminoxylation();
  lowest.title = "aminox lowest";
  lowest.conformers = "lowest";
  const RunOptions single_point = sn2_with_single_point();
  const std::string cat =
      ensemble.conformer_files[0][0] + ";" + ensemble.conformer_files[0][1] + "; " + ensemble.conformer_files[0][2];
  const std::string ts = ensemble.conformer_files[2][0] + ";" + ensemble.conformer_files[2][1];
  const std::string rest = "," + ensemble.files[1] + "," + ts + "," + ensemble.files[3] + "," + ensemble.files[4];
  const std::string table =
      "title,react1,react2,ts,prod1,prod2,print_data,conformers,react1_job,react2_job,react2_spc,react2_spc_job\n"
      "aminox," +
      cat + rest +
      ",yes,,1;1;1,,,\n"
      "aminox lowest," +
      cat + rest +
      ",yes,lowest,,,,\n"
      "sn2," +
      single_point.files[0] + "," + single_point.files[1] + "," + single_point.files[2] + "," + single_point.files[3] +
      "," + single_point.files[4] + ",no,,,1," + single_point.single_point_files[1][0] + ",2\n";
  const Outcome rows = batch(table);
  ASSERT_EQ(rows.code, 0) << rows.err;
  std::string expected;
  for (const RunOptions& options : {ensemble, lowest, single_point}) {
    const Outcome one = run(options);
    ASSERT_EQ(one.code, 0) << one.err;
    expected += one.out;
  }
  EXPECT_EQ(rows.out, expected);
  EXPECT_NE(rows.out.find("  React-1: 3 conformers (ensemble), G=-517.708620\n"), std::string::npos);
  EXPECT_NE(rows.out.find("  React-1: 3 conformers (lowest), G=-517.707700\n"), std::string::npos);
  EXPECT_NE(rows.out.find("chloromethane_link.out job 2 (dlpno-ccsd(t)"), std::string::npos);
}

TEST(BatchConformers, CellsThatDoNotMatchAreInvalidCells) {
  KORVAN_SKIP_WITHOUT_CORPUS(AMINOX);
  const RunOptions options = aminoxylation();
  const std::string rest = "," + options.files[1] + "," + options.files[2] + "," + options.files[3] + ",";
  const std::string two = options.conformer_files[0][0] + ";" + options.conformer_files[0][1];
  const Outcome rows = batch(
      "title,react1,react2,ts,prod1,prod2,react1_job,conformers\n"
      "jobs," +
      two + rest +
      ",1,\n"
      "empty item," +
      two + ";" + rest +
      ",,\n"
      "choice," +
      two + rest + ",,all\n");
  EXPECT_EQ(rows.code, 1);
  const std::string cells = "\"" + two + ";\"";
  for (const std::string& line :
       {std::string("korvan-cli: row 1 (jobs): Invalid table cell: react1_job is given 1 time for 2 react1 files\n"),
        "korvan-cli: row 2 (empty item): Invalid table cell: react1: " + cells +
            " is not a list of files separated by \";\"\n",
        std::string("korvan-cli: row 3 (choice): Invalid table cell: conformers: \"all\" is not ensemble or lowest\n")})
    EXPECT_NE(rows.err.find(line), std::string::npos) << line << rows.err;
}

}  // namespace
}  // namespace korvan
