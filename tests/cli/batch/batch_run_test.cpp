#include <gtest/gtest.h>
#include <sched.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "cli/batch/batch_runner.h"
#include "support/allocation_budget.h"
#include "support/child_process.h"
#include "support/corpus.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace korvan {
namespace {

namespace fs = std::filesystem;

using testing_support::read_bytes;
using testing_support::TempFolder;
using testing_support::write_bytes;

const fs::path CORPUS = fs::path(KORVAN_CORPUS_DIR) / "gaussian" / "goodvibes-examples";
const fs::path DATA = fs::path(KORVAN_TEST_DATA_DIR) / "batch";

struct BatchResult {
  int code = 0;
  std::string out;
  std::string err;
};

class BatchRun : public testing::Test {
 protected:
  void SetUp() override {
    KORVAN_SKIP_WITHOUT_CORPUS(CORPUS);
    temp_ = std::make_unique<TempFolder>("korvan-batch-run");
    folder_ = temp_->path();
  }

  // A corpus file as a table cell: relative to the table's folder.
  std::string cell(const std::string& corpus_file, const fs::path& table_folder) const {
    return fs::relative(CORPUS / corpus_file, table_folder).generic_string();
  }
  std::string cell(const std::string& corpus_file) const { return cell(corpus_file, folder_); }

  BatchResult run(const BatchOptions& options, const FileReader& reader = output_file_reader()) const {
    BatchResult result;
    std::ostringstream out;
    std::ostringstream err;
    result.code = run_batch(options, out, err, reader);
    result.out = out.str();
    result.err = err.str();
    return result;
  }

  BatchOptions options_for(const fs::path& table) const {
    BatchOptions options;
    options.table = table;
    return options;
  }

  // Rows that each end in a different way, in the order of the checks. Files
  // whose names reach the messages are linked beside the table, so the texts
  // do not depend on where the corpus is.
  fs::path write_mixed_table() const {
    fs::create_symlink(CORPUS / "HCN_triplet.out", folder_ / "triplet.out");
    fs::create_symlink(CORPUS / "ethane_spc.out", folder_ / "ethane_spc.out");
    const std::string cat = cell("gconf_ee_boltz/aminox_cat_conf65_S.log");
    const std::string cat2 = cell("gconf_ee_boltz/aminox_cat_conf212_S.log");
    const std::string subs = cell("gconf_ee_boltz/aminox_subs_conf713.log");
    const std::string ts = cell("gconf_ee_boltz/Aminoxylation_TS1_R.log");
    const std::string water = cell("H2O.out");
    const std::string methane = cell("methane.log");
    const std::string hcn = cell("HCN_singlet.out");
    const std::string hcn_ts = cell("HCN_triplet.out");
    const std::string far = cell("pes/Int-I_Oax.log");
    const std::string rows[] = {
        "title,react1,react2,ts,prod1,prod2,cage,print_data,diffusion,solvent,radius1,radius2,distance,degeneracy,"
        "ts_job",
        "Aminoxylation," + cat + "," + subs + "," + ts + "," + cat2 + "," + subs + ",yes,yes,yes,Water,3.5,2.5,5.0,2,",
        "\"Water, into the TS\"," + water + ",," + ts + "," + methane + ",,,,,,,,,,",
        "Unreadable," + water + ",,missing.log," + methane + ",,,,,,,,,,",
        "Methane as TS," + water + ",," + methane + "," + methane + ",,,,,,,,,,",
        "No TS," + water + ",,," + methane + ",,,,,,,,,,",
        // Two reactants: their diffusion boxes are read.
        "Diffusion," + cat + "," + subs + "," + ts + "," + cat2 + "," + subs + ",,,YES,,abc,0,,,",
        "Degeneracy," + hcn + ",," + hcn_ts + "," + hcn + ",,,,,,,,, two ,",
        "Far product," + hcn + ",," + hcn_ts + "," + far + ",,,,,,,,,,",
        "Third job," + hcn + ",," + "triplet.out," + hcn + ",,,,,,,,,,3",
        "Two jobs,ethane_spc.out,,triplet.out," + hcn + ",,,,,,,,,,",
        "Cage cell," + hcn + ",," + hcn_ts + "," + hcn + ",,maybe,,,,,,,,",
        ",\"" + hcn + "\",,\"" + hcn_ts + "\"," + hcn + ",,True,1,no,,,,,,1",
    };
    std::string text;
    for (const std::string& row : rows) text += row + "\r\n";
    const fs::path table = folder_ / "mixed.csv";
    write_bytes(table, text);
    return table;
  }

  std::unique_ptr<TempFolder> temp_;
  fs::path folder_;
};

const char* const MIXED_STDERR =
    "korvan-cli: row 2 (Water, into the TS): Run error: Transition state holds C14H18N2O3 (charge 0), reactants H2O "
    "(charge 0): a transition state holds the reactants' atoms and charge\n"
    "korvan-cli: row 3 (Unreadable): Transition state: missing.log: cannot open: No such file or directory\n"
    "korvan-cli: row 4 (Methane as TS): Invalid TS: Transition state must have exactly 1 imaginary frequency "
    "(found 0).\n"
    "korvan-cli: row 5 (No TS): Missing data: Please load: Transition state\n"
    "korvan-cli: row 6 (Diffusion): Missing/invalid diffusion data: Please provide valid values for:\n"
    "- Solvent\n"
    "- Radius \xE2\x80\x94 Reactant-1 (\xC3\x85) (not a number)\n"
    "- Radius \xE2\x80\x94 Reactant-2 (\xC3\x85) (must be > 0)\n"
    "- Reaction distance (\xC3\x85) (empty)\n"
    "korvan-cli: row 7 (Degeneracy): Invalid degeneracy: Reaction path degeneracy must be a number.\n"
    "korvan-cli: row 8 (Far product): Run error: math range error in cosh\n"
    "korvan-cli: row 9 (Third job): triplet.out: no job 3\n"
    "korvan-cli: row 10 (Two jobs): ethane_spc.out holds 2 jobs; using job 2\n"
    "korvan-cli: row 10 (Two jobs): Thermo missing: React-1: missing/invalid thermochemical data (G, ZPE, H or T).\n"
    "korvan-cli: row 11 (Cage cell): Invalid table cell: cage: \"maybe\" is not yes/no, true/false or 1/0\n";

TEST_F(BatchRun, MixedTableGivesEachRowItsOwnOutcome) {
  const fs::path table = write_mixed_table();
  BatchOptions options = options_for(table);
  options.save = folder_ / "results.txt";
  options.csv = folder_ / "summary.csv";
  options.json = folder_ / "summary.json";
  const BatchResult result = run(options);

  EXPECT_EQ(result.code, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, MIXED_STDERR);
  EXPECT_EQ(read_bytes(*options.save), read_bytes(DATA / "mixed_results.txt"));
  EXPECT_EQ(read_bytes(*options.csv), read_bytes(DATA / "mixed_summary.csv"));
  EXPECT_EQ(read_bytes(*options.json), read_bytes(DATA / "mixed_summary.json"));
}

TEST_F(BatchRun, WithoutOutputOptionsStdoutGetsThePanelsOfKeptRows) {
  const BatchResult result = run(options_for(write_mixed_table()));
  EXPECT_EQ(result.code, 1);
  EXPECT_EQ(result.out, read_bytes(DATA / "mixed_panels.txt"));
}

TEST_F(BatchRun, OneThreadAndEightGiveTheSameOutputs) {
  const fs::path table = write_mixed_table();
  std::map<unsigned, std::array<std::string, 5>> outputs;
  for (unsigned threads : {1u, 8u}) {
    BatchOptions options = options_for(table);
    options.threads = threads;
    options.save = folder_ / "results.txt";
    options.csv = folder_ / "summary.csv";
    options.json = folder_ / "summary.json";
    const BatchResult result = run(options);
    outputs[threads] = {result.err, read_bytes(*options.save), read_bytes(*options.csv), read_bytes(*options.json),
                        run(options_for(table)).out};
  }
  EXPECT_EQ(outputs[1], outputs[8]);
}

// Far more rows than the queue holds at once, with every kind of outcome
// among them: any number of threads writes exactly what one thread writes.
TEST_F(BatchRun, ManyRowsOnAnyNumberOfThreadsGiveTheOutputsOfOneThread) {
  const std::string mixed = read_bytes(write_mixed_table());
  const std::size_t header_end = mixed.find("\r\n") + 2;
  std::string text = mixed.substr(0, header_end);
  for (int copy = 0; copy < 60; ++copy) text += mixed.substr(header_end);
  const fs::path table = folder_ / "many.csv";
  write_bytes(table, text);
  std::map<unsigned, std::array<std::string, 6>> outputs;
  for (unsigned threads : {1u, 2u, 5u, 16u}) {
    BatchOptions options = options_for(table);
    options.threads = threads;
    options.save = folder_ / "results.txt";
    options.csv = folder_ / "summary.csv";
    options.json = folder_ / "summary.json";
    const BatchResult result = run(options);
    BatchOptions panels_only = options_for(table);
    panels_only.threads = threads;
    const BatchResult panels = run(panels_only);
    outputs[threads] = {
        result.err, read_bytes(*options.save), read_bytes(*options.csv), read_bytes(*options.json), panels.out,
        panels.err};
  }
  EXPECT_NE(outputs[1][3].find("\"row\": 720,"), std::string::npos);
  EXPECT_EQ(outputs[1][3].find("\"row\": 721,"), std::string::npos);
  EXPECT_EQ(outputs[1], outputs[2]);
  EXPECT_EQ(outputs[1], outputs[5]);
  EXPECT_EQ(outputs[1], outputs[16]);
}

TEST_F(BatchRun, EachDistinctFileIsReadOnce) {
  const std::string cat = cell("gconf_ee_boltz/aminox_cat_conf65_S.log");
  const std::string hcn = cell("HCN_singlet.out");
  const std::string hcn_ts = cell("HCN_triplet.out");
  std::string text = "title,react1,react2,ts,prod1,prod2\n";
  for (int i = 0; i < 6; ++i) text += "r" + std::to_string(i) + "," + hcn + ",," + hcn_ts + "," + hcn + ",\n";
  // Every row has a file in two roles; this one names it two ways.
  text += "other spelling,./" + hcn + ",," + hcn_ts + "," + hcn + ",\n";
  text += "missing twice,missing.log,,missing.log," + cat + ",\n";
  write_bytes(folder_ / "shared.csv", text);

  std::mutex mutex;
  std::map<std::string, int> reads;
  BatchOptions options = options_for(folder_ / "shared.csv");
  options.threads = 4;
  options.csv = folder_ / "summary.csv";
  const FileReader counting = [&, real = output_file_reader()](const std::string& path, const WantedJobs& wanted) {
    {
      std::lock_guard lock(mutex);
      ++reads[fs::path(path).filename().string()];
    }
    return real(path, wanted);
  };
  const BatchResult result = run(options, counting);
  EXPECT_EQ(result.code, 1);
  const std::map<std::string, int> expected = {
      {"HCN_singlet.out", 1}, {"HCN_triplet.out", 1}, {"aminox_cat_conf65_S.log", 1}, {"missing.log", 1}};
  EXPECT_EQ(reads, expected);
  EXPECT_EQ(result.err,
            "korvan-cli: row 8 (missing twice): React-1: missing.log: cannot open: No such file or directory\n");
}

// A file keeps only the jobs its rows name, or take as the last: job cells
// before or after their file columns, one job per item of a conformer cell,
// single points and vertical single points with theirs; a job that fails
// its row asks for none.
TEST_F(BatchRun, EachFileIsAskedOnlyForTheJobsItsRowsUse) {
  write_bytes(folder_ / "jobs.csv",
              "title,ts_job,react1,ts,prod1,react1_job,prod1_spc,prod1_spc_job,kind,vertical1,vertical1_job,vertical2\n"
              "a,2,a.log,b.log,c.log,,d.log,3,,,,\n"
              "b,,a.log,b.log,c.log,1,,,,,,\n"
              "zero and a letter,0,a.log,./b.log,c.log,x,,,,,,\n"
              "past any file,99999999999999999999999,a.log,b.log,c.log,,,,,,,\n"
              "conformers,003;1,a.log,b.log;a.log,c.log,,,,,,,\n"
              "fewer jobs than conformers,,a.log,b.log,c.log,1,d.log;e.log,4,,,,\n"
              "transfer,,a.log,,c.log,,,,electron-transfer,v.log,2,w.log\n"
              // An electron-transfer row takes the first job of its cell.
              "two jobs for one file,,c.log,,b.log,5;6,,,electron-transfer,,,\n");
  std::mutex mutex;
  std::map<std::string, std::pair<std::vector<std::size_t>, bool>> asked;
  const FileReader recording = [&](const std::string& path, const WantedJobs& wanted) {
    std::lock_guard lock(mutex);
    asked[fs::path(path).filename().string()] = {wanted.indices, wanted.last};
    return KeptJobs{};
  };
  BatchOptions options = options_for(folder_ / "jobs.csv");
  options.threads = 3;
  EXPECT_EQ(run(options, recording).code, 1);  // no file holds a job
  const std::map<std::string, std::pair<std::vector<std::size_t>, bool>> expected = {
      {"a.log", {{0}, true}}, {"b.log", {{1, 2}, true}}, {"c.log", {{4}, true}}, {"d.log", {{2, 3}, false}},
      {"e.log", {{}, true}},  {"v.log", {{1}, false}},   {"w.log", {{}, true}}};
  EXPECT_EQ(asked, expected);
}

// A file too large for the memory left fails the rows that need it, as a
// read error naming it; the other rows run. Its one job holds 16 MB of
// orbital energies, some 8 MB once read.
TEST_F(BatchRun, AReadOutOfMemoryFailsOnlyTheRowsThatNeedIt) {
  std::string job = " Initial command:\n     Population analysis using the SCF density.\n";
  const std::string energies = " Alpha  occ. eigenvalues --  -10.12345  -1.01234  -0.51234  -0.43210  -0.31234\n";
  while (job.size() < (std::size_t{16} << 20)) job += energies;
  write_bytes(folder_ / "ic.log", job);
  const std::string pathway = "," + cell("HCN_triplet.out") + "," + cell("HCN_singlet.out") + "\n";
  write_bytes(folder_ / "table.csv", "title,react1,ts,prod1\nhuge,ic.log" + pathway + "fine," +
                                         cell("HCN_singlet.out") + pathway + "huge again,ic.log" + pathway);
  BatchOptions options = options_for(folder_ / "table.csv");
  options.threads = 1;  // one reader thread, under the budget; the rows run here
  options.csv = folder_ / "summary.csv";
  BatchResult result;
  {
    const testing_support::AllocationBudget budget(8 << 20, testing_support::AllocationBudget::Covers::other_threads);
    result = run(options);
    EXPECT_TRUE(testing_support::AllocationBudget::refused());
  }
  EXPECT_EQ(result.code, 1);
  const std::string summary = read_bytes(*options.csv);
  EXPECT_NE(summary.find("\n2,\"fine\",ok,"), std::string::npos) << summary;
  for (const char* row : {"1 (huge)", "3 (huge again)"}) {
    const std::string start = "korvan-cli: row " + std::string(row) + ": React-1: ic.log: line ";
    EXPECT_NE(result.err.find(start), std::string::npos) << result.err;
  }
  EXPECT_NE(result.err.find(": out of memory\n"), std::string::npos) << result.err;
}

TEST_F(BatchRun, PathsAreTakenFromTheTablesFolder) {
  // The table sits in its own folder; its cells name files beside it, one of
  // them with a comma and quotes in its name.
  fs::create_directories(folder_ / "tables" / "species");
  fs::create_symlink(CORPUS / "HCN_triplet.out", folder_ / "tables" / "species" / "ts, \"triplet\".out");
  fs::create_symlink(CORPUS / "HCN_singlet.out", folder_ / "tables" / "hcn.out");
  const fs::path table = folder_ / "tables" / "pathways.csv";
  write_bytes(table,
              "title,react1,ts,prod1,print_data\n"
              "\"HCN, \"\"shifted\"\"\",hcn.out,\"species/ts, \"\"triplet\"\".out\"," +
                  fs::absolute(folder_ / "tables" / "hcn.out").string() + ",yes\n");
  // Run from another folder: the cells must not depend on it.
  const fs::path here = fs::current_path();
  fs::current_path(fs::temp_directory_path());
  const BatchResult result = run(options_for(table));
  fs::current_path(here);

  EXPECT_EQ(result.code, 0) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_NE(result.out.find("Pathway:  HCN, \"shifted\"\n"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("  React-1 [hcn.out]  G=-93.3623,"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("  TS      [ts, \"triplet\".out]  G=-93.1619,"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("  Prod-1  [hcn.out]  G=-93.3623,"), std::string::npos) << result.out;
}

// Diffusion on a row of one reactant is ignored with the run's note, and the
// row gives the rate constant of the same row without diffusion.
TEST_F(BatchRun, DiffusionOnAOneReactantRowIsIgnoredWithANote) {
  const std::string hcn = cell("HCN_singlet.out");
  const std::string ts = cell("HCN_triplet.out");
  const fs::path table = folder_ / "unimolecular.csv";
  write_bytes(table,
              "title,react1,ts,prod1,diffusion,solvent,radius1,distance\n"
              "with," +
                  hcn + "," + ts + "," + hcn +
                  ",yes,Water,3.5,7\n"
                  "without," +
                  hcn + "," + ts + "," + hcn + ",no,,,\n");
  BatchOptions options = options_for(table);
  options.csv = folder_ / "unimolecular_summary.csv";
  const BatchResult result = run(options);
  EXPECT_EQ(result.code, 0) << result.err;
  EXPECT_EQ(
      result.err,
      "korvan-cli: row 1 (with): Diffusion not applied: the step has one reactant: the diffusion limit is for the "
      "encounter of two reactants, so it is ignored and the rate constant is the unimolecular one "
      "(s\u207b\u00b9)\n");
  // The two rows' numbers, from Greact on, are the same.
  const std::string csv = read_bytes(*options.csv);
  const std::size_t first = csv.find('\n') + 1;
  const std::size_t second = csv.find('\n', first) + 1;
  const std::string with_row = csv.substr(first, second - first);
  const std::string without_row = csv.substr(second);
  const std::string numbers_with = with_row.substr(with_row.find("\",", with_row.find(",ok,") + 4) + 2);
  const std::string numbers_without = without_row.substr(without_row.find("\",", without_row.find(",ok,") + 4) + 2);
  EXPECT_EQ(numbers_with, numbers_without) << csv;
}

TEST_F(BatchRun, UnusableTableOrOptionsExitTwo) {
  write_bytes(folder_ / "unknown.csv", "title,ts,pressure\nT,ts.log,300\n");
  write_bytes(folder_ / "header.csv", "title,react1,ts,prod1\n");
  struct Case {
    fs::path table;
    std::string err;
  };
  const Case cases[] = {
      {folder_ / "unknown.csv",
       "korvan-cli: " + (folder_ / "unknown.csv").string() + ": unknown column \"pressure\"\n"},
      {folder_ / "absent.csv",
       "korvan-cli: " + (folder_ / "absent.csv").string() + ": cannot open: No such file or directory\n"},
      {folder_ / "header.csv", "korvan-cli: " + (folder_ / "header.csv").string() + ": no rows below the header\n"},
  };
  for (const Case& c : cases) {
    BatchOptions options = options_for(c.table);
    options.save = folder_ / "results.txt";
    const BatchResult result = run(options);
    EXPECT_EQ(result.code, 2);
    EXPECT_EQ(result.err, c.err);
    EXPECT_FALSE(fs::exists(folder_ / "results.txt"));
  }
}

TEST_F(BatchRun, AnOutputThatCannotBeWrittenFailsTheBatchButNotTheOthers) {
  write_bytes(folder_ / "one.csv", "title,react1,ts,prod1\nT," + cell("HCN_singlet.out") + "," +
                                       cell("HCN_triplet.out") + "," + cell("HCN_singlet.out") + "\n");
  BatchOptions options = options_for(folder_ / "one.csv");
  options.save = folder_ / "no-such-folder" / "results.txt";
  options.csv = folder_ / "summary.csv";
  const BatchResult result = run(options);
  EXPECT_EQ(result.code, 1);
  EXPECT_EQ(result.err.rfind("korvan-cli: Save error: ", 0), 0u) << result.err;
  EXPECT_TRUE(fs::exists(folder_ / "summary.csv"));
}

// One thread per core the process may run on: under `taskset -c 0,1`, two.
TEST(BatchThreads, OnePerCoreTheProcessMayRunOn) {
  EXPECT_EQ(batch_threads(5), 5u);
  const int status = testing_support::in_child([] {
    cpu_set_t two;
    CPU_ZERO(&two);
    cpu_set_t all;
    if (sched_getaffinity(0, sizeof all, &all) != 0 || CPU_COUNT(&all) < 2) return 77;
    for (int cpu = 0, set = 0; set < 2; ++cpu)
      if (CPU_ISSET(cpu, &all)) {
        CPU_SET(cpu, &two);
        ++set;
      }
    if (sched_setaffinity(0, sizeof two, &two) != 0) return 77;
    return batch_threads(0) == 2 ? 0 : 1;
  });
  if (WIFEXITED(status) && WEXITSTATUS(status) == 77) GTEST_SKIP() << "fewer than two cores to choose from";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << testing_support::ending_of(status);
}

}  // namespace
}  // namespace korvan
