// Each batch row must behave exactly as `korvan-cli run` with the same
// options: the same stderr lines, panel texts and results-file block.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/batch/batch_runner.h"
#include "cli/run_command.h"
#include "support/corpus.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace korvan {
namespace {

namespace fs = std::filesystem;

using testing_support::read_bytes;

const fs::path CORPUS = fs::path(KORVAN_CORPUS_DIR) / "gaussian" / "goodvibes-examples";

// A CSV field, quoted with its quotes doubled.
std::string csv_field(const std::string& text) {
  std::string field = "\"";
  for (char c : text) field += c == '"' ? std::string("\"\"") : std::string(1, c);
  return field + "\"";
}

// One pathway, given both as `korvan-cli run` options and as a table row.
struct Pathway {
  std::string title;
  std::array<std::string, 5> files = {};  // corpus files, or a missing file
  std::array<std::string, 5> jobs = {};
  std::string degeneracy = "1";
  bool cage = false;
  bool print_data = false;
  bool diffusion = false;
  std::string solvent = "";
  std::string radius_1 = "";
  std::string radius_2 = "";
  std::string distance = "";
  std::string viscosity = "";
  // Korvan's own thermochemistry: the cells as given, empty for none.
  std::string thermo = "";
  std::string temperature = "";
  std::string scale = "";
  std::string qs = "";
  std::string qh = "";
  std::string cutoff = "";
};

const std::string CAT = "gconf_ee_boltz/aminox_cat_conf65_S.log";
const std::string CAT2 = "gconf_ee_boltz/aminox_cat_conf212_S.log";
const std::string SUBS = "gconf_ee_boltz/aminox_subs_conf713.log";
const std::string TS1 = "gconf_ee_boltz/Aminoxylation_TS1_R.log";
const std::string TS2 = "gconf_ee_boltz/Aminoxylation_TS2_S.log";
const std::string HCN = "HCN_singlet.out";
const std::string HCN_TS = "HCN_triplet.out";

std::vector<Pathway> pathways() {
  const std::array<std::string, 5> hcn_pathway = {HCN, "", HCN_TS, HCN, ""};
  return {
      {.title = "both reactants",
       .files = {CAT, SUBS, TS1, CAT2, SUBS},
       .degeneracy = "2",
       .cage = true,
       .print_data = true,
       .diffusion = true,
       .solvent = "Water",
       .radius_1 = "3.5",
       .radius_2 = "2.5",
       .distance = "5.0"},
      {.title = "other solvent",
       .files = {CAT, SUBS, TS2, CAT2, ""},
       .degeneracy = " 3 ",
       .print_data = true,
       .diffusion = true,
       .solvent = " OTHER ",
       .radius_1 = "3.5",
       .radius_2 = "2.5",
       .distance = "5.0",
       .viscosity = "0.00089"},
      {.title = "other, no viscosity",
       .files = {CAT, SUBS, TS2, CAT2, ""},
       .diffusion = true,
       .solvent = "other",
       .radius_1 = "3.5",
       .radius_2 = "2.5",
       .distance = "5.0"},
      {.title = "gas phase",
       .files = {"", SUBS, TS1, "", SUBS},
       .cage = true,
       .print_data = true,
       .diffusion = true,
       .solvent = "Gas phase (Air)",
       .radius_1 = "1",
       .radius_2 = "1",
       .distance = "2"},
      {.title = "one reactant",
       .files = hcn_pathway,
       .jobs = {"1", "", "1", "1", ""},
       .degeneracy = "",
       .print_data = true},
      {.title = "negative", .files = {"H2O.out", "", TS1, "methane.log", ""}, .cage = true, .print_data = true},
      {.title = "ethane job 1", .files = {"ethane_spc.out", "", HCN_TS, HCN, ""}, .jobs = {"1", "", "", "", ""}},
      {.title = "ethane default", .files = {"ethane_spc.out", "", HCN_TS, HCN, ""}},
      {.title = "missing", .files = {HCN, "", "no-such-file.log", HCN, ""}},
      {.title = "no TS", .files = {HCN, "", "", HCN, ""}},
      {.title = "no product", .files = {HCN, "", HCN_TS, "", ""}},
      {.title = "product 2 only", .files = {HCN, "", HCN_TS, "", HCN}, .print_data = true},
      {.title = "bad radius", .files = hcn_pathway, .diffusion = true, .radius_1 = "x", .radius_2 = "-2"},
      {.title = "bad degeneracy", .files = hcn_pathway, .degeneracy = "1.5.2"},
      {.title = "far product", .files = {HCN, "", HCN_TS, "pes/Int-I_Oax.log", ""}},
      {.title = "zero job", .files = hcn_pathway, .jobs = {"0", "", "", "", ""}},
      {.title = "own thermochemistry", .files = {CAT, SUBS, TS2, CAT2, ""}, .print_data = true, .thermo = "korvan"},
      {.title = "own at 350 K",
       .files = {CAT, SUBS, TS2, CAT2, ""},
       .thermo = "korvan",
       .temperature = "350",
       .scale = "0.97",
       .qs = "grimme",
       .qh = "head-gordon",
       .cutoff = "80"},
  };
}

class BatchMatchesRun : public testing::Test {
 protected:
  void SetUp() override {
    KORVAN_SKIP_WITHOUT_CORPUS(CORPUS);
    temp_ = std::make_unique<testing_support::TempFolder>("korvan-batch-matches-run");
    folder_ = temp_->path();
  }
  std::string path_of(const std::string& file) const {
    if (file.empty()) return {};
    return fs::exists(CORPUS / file) ? (CORPUS / file).string() : (folder_ / file).string();
  }
  std::unique_ptr<testing_support::TempFolder> temp_;
  fs::path folder_;
};

TEST_F(BatchMatchesRun, EveryRowAsItsOwnRun) {
  std::string table =
      "title,react1,react2,ts,prod1,prod2,react1_job,react2_job,ts_job,prod1_job,prod2_job,degeneracy,cage,"
      "print_data,diffusion,solvent,radius1,radius2,distance,viscosity,thermo,temperature,scale,qs,qh,cutoff\n";
  std::string run_err;
  std::string run_out;
  std::string run_results;
  int expected_code = 0;
  std::size_t row = 0;
  for (const Pathway& pathway : pathways()) {
    ++row;
    RunOptions options;
    table += csv_field(pathway.title);
    for (std::size_t i = 0; i < 5; ++i) {
      options.files[i] = path_of(pathway.files[i]);
      table += "," + csv_field(options.files[i]);
    }
    for (std::size_t i = 0; i < 5; ++i) {
      if (!pathway.jobs[i].empty()) options.jobs[i] = std::stoll(pathway.jobs[i]);
      table += "," + pathway.jobs[i];
    }
    options.title = pathway.title;
    // An empty cell is the option left out, not an empty one.
    if (!pathway.degeneracy.empty()) options.degeneracy = pathway.degeneracy;
    options.cage = pathway.cage;
    options.print_data = pathway.print_data;
    options.diffusion = pathway.diffusion;
    options.solvent = pathway.solvent;
    options.radius_1 = pathway.radius_1;
    options.radius_2 = pathway.radius_2;
    options.distance = pathway.distance;
    options.viscosity = pathway.viscosity;
    table += "," + csv_field(pathway.degeneracy) + "," + (pathway.cage ? "yes" : "no") + "," +
             (pathway.print_data ? "TRUE" : "false") + "," + (pathway.diffusion ? "1" : "0");
    for (const std::string* box :
         {&pathway.solvent, &pathway.radius_1, &pathway.radius_2, &pathway.distance, &pathway.viscosity})
      table += "," + csv_field(*box);
    for (const std::string* cell :
         {&pathway.thermo, &pathway.temperature, &pathway.scale, &pathway.qs, &pathway.qh, &pathway.cutoff})
      table += "," + *cell;
    table += "\n";
    if (!pathway.thermo.empty()) options.thermo = pathway.thermo;
    if (!pathway.temperature.empty()) options.temperature = std::stod(pathway.temperature);
    if (!pathway.scale.empty()) options.treatment.scale = std::stod(pathway.scale);
    if (!pathway.qs.empty()) options.treatment.qs = pathway.qs;
    if (!pathway.qh.empty()) options.treatment.qh = pathway.qh;
    if (!pathway.cutoff.empty()) options.treatment.cutoff = std::stod(pathway.cutoff);

    options.save = (folder_ / "one.txt").string();
    fs::remove(options.save);
    std::ostringstream out;
    std::ostringstream err;
    const int code = execute_run(options, out, err);
    expected_code = std::max(expected_code, code);
    run_out += out.str();
    if (code == 0) run_results += read_bytes(options.save);
    // Each line the run printed, under the row's prefix.
    std::string text = err.str();
    const std::string prefix = "korvan-cli: ";
    for (std::size_t at = 0; (at = text.find(prefix, at)) != std::string::npos; at += prefix.size())
      text.replace(at, prefix.size(), prefix + "row " + std::to_string(row) + " (" + pathway.title + "): ");
    run_err += text;
  }
  ASSERT_EQ(expected_code, 1);
  std::ofstream(folder_ / "pathways.csv") << table;

  BatchOptions options;
  options.table = folder_ / "pathways.csv";
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(run_batch(options, out, err), expected_code);
  EXPECT_EQ(err.str(), run_err);
  EXPECT_EQ(out.str(), run_out);

  options.save = folder_ / "all.txt";
  std::ostringstream ignored;
  run_batch(options, ignored, ignored);
  EXPECT_EQ(read_bytes(*options.save), run_results);
}

}  // namespace
}  // namespace korvan
