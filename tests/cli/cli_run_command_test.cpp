#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "cli/run_command.h"
#include "support/command_outcome.h"
#include "support/corpus.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace korvan {
namespace {

namespace fs = std::filesystem;

using testing_support::read_bytes;

const fs::path DATA = fs::path(KORVAN_TEST_DATA_DIR) / "run";
const fs::path CORPUS = fs::path(KORVAN_CORPUS_DIR) / "gaussian" / "goodvibes-examples";

using CliResult = testing_support::CommandOutcome;

CliResult run_cli(const RunOptions& options) { return testing_support::run_in_process(execute_run, options); }

// Reactant, product and a transition state in a file of two jobs (the first
// an optimisation without frequencies).
RunOptions fixture_pathway() {
  RunOptions options;
  options.files[0] = (DATA / "minimum.log").string();
  options.files[2] = (DATA / "ts_two_jobs.log").string();
  options.files[3] = (DATA / "product.log").string();
  return options;
}

TEST(RunCommandTest, DefaultJobOfSeveralIsTheLastWithANote) {
  const RunOptions options = fixture_pathway();
  const CliResult result = run_cli(options);
  EXPECT_EQ(result.code, 0);
  EXPECT_EQ(result.err, "korvan-cli: " + options.files[2] + " holds 2 jobs; using job 2\n");
  EXPECT_EQ(result.out.rfind("Pathway:  Title\n", 0), 0u) << result.out;
  EXPECT_NE(result.out.find("Imag. Freq. (cm-1):  \t\t\t-950.5\n"), std::string::npos) << result.out;
}

TEST(RunCommandTest, ChosenJobNeedsNoNote) {
  RunOptions options = fixture_pathway();
  options.jobs[2] = 2;
  options.jobs[0] = 1;
  const CliResult result = run_cli(options);
  EXPECT_EQ(result.code, 0);
  EXPECT_EQ(result.err, "");
}

TEST(RunCommandTest, FailuresPrintTheBoxTitleAndText) {
  struct Case {
    const char* name;
    RunOptions options;
    std::string err;
  };
  const std::string ts = (DATA / "ts_two_jobs.log").string();
  const std::string minimum = (DATA / "minimum.log").string();
  std::vector<Case> cases;
  {
    RunOptions o = fixture_pathway();
    o.jobs[2] = 1;
    cases.push_back({"job without thermochemistry", o,
                     "korvan-cli: Thermo missing: Transition state: missing/invalid thermochemical data (G, ZPE, H or "
                     "T).\n"});
  }
  {
    RunOptions o = fixture_pathway();
    o.jobs[2] = 3;
    cases.push_back({"no such job", o, "korvan-cli: " + ts + ": no job 3\n"});
  }
  {
    RunOptions o = fixture_pathway();
    o.jobs[2] = 0;
    cases.push_back({"job 0", o, "korvan-cli: " + ts + ": no job 0\n"});
  }
  {
    RunOptions o = fixture_pathway();
    o.files[1] = (DATA / "no_job.log").string();
    cases.push_back({"file without jobs", o, "korvan-cli: " + o.files[1] + ": no job\n"});
  }
  {
    RunOptions o = fixture_pathway();
    o.files[2] = minimum;
    cases.push_back({"minimum as transition state", o,
                     "korvan-cli: Invalid TS: Transition state must have exactly 1 imaginary frequency (found 0).\n"});
  }
  {
    RunOptions o = fixture_pathway();
    o.files[4] = ts;
    o.jobs[2] = 2;
    o.jobs[4] = 2;
    cases.push_back({"saddle as product", o,
                     "korvan-cli: Invalid structure: Product-2 must have 0 imaginary frequencies (found 1).\n"});
  }
  {
    RunOptions o = fixture_pathway();
    o.files[3].clear();
    o.jobs[2] = 2;
    cases.push_back(
        {"no product", o, "korvan-cli: Missing data: Please load at least one product (Product-1 or Product-2).\n"});
  }
  {
    RunOptions o = fixture_pathway();
    o.files[1] = o.files[0];  // two reactants: diffusion applies
    o.jobs[2] = 2;
    o.diffusion = true;
    o.solvent = "Other";
    o.radius_1 = "3.5";
    o.radius_2 = "inf";
    o.distance = "0";
    cases.push_back({"diffusion boxes", o,
                     "korvan-cli: Missing/invalid diffusion data: Please provide valid values for:\n"
                     "- Radius — Reactant-2 (Å) (not a number)\n- Reaction distance (Å) (must be > 0)\n"
                     "- Viscosity (Pa·s) (empty)\n"});
  }
  {
    // A solvent the table does not hold has no viscosity: its rate would be NaN.
    RunOptions o = fixture_pathway();
    o.files[1] = o.files[0];
    o.jobs[2] = 2;
    o.diffusion = true;
    o.solvent = "water";
    o.radius_1 = o.radius_2 = "3.5";
    o.distance = "7";
    cases.push_back({"unlisted solvent", o,
                     "korvan-cli: Missing/invalid diffusion data: Please provide valid values for:\n"
                     "- Solvent (not Benzene, Gas phase (Air), Pentyl ethanoate, Water or Other)\n"});
  }
  {
    RunOptions o = fixture_pathway();
    o.jobs[2] = 2;
    o.degeneracy = " ";
    cases.push_back({"degeneracy", o, "korvan-cli: Invalid degeneracy: Reaction path degeneracy must be a number.\n"});
  }
  {
    RunOptions o = fixture_pathway();
    o.files[3] = (DATA / "missing.log").string();
    o.jobs[2] = 2;
    // The path as given and the role, so that two files of one name are told apart.
    cases.push_back(
        {"unreadable file", o, "korvan-cli: Product-1: " + o.files[3] + ": cannot open: No such file or directory\n"});
  }
  {
    RunOptions o = fixture_pathway();
    o.jobs[2] = 2;
    o.files[0] = ts;
    o.jobs[0] = 2;
    o.files[3] = ts;
    o.jobs[3] = 2;
    cases.push_back({"role test before the minimum check", o,
                     "korvan-cli: Invalid structure: React-1 must have 0 imaginary frequencies (found 1).\n"});
  }
  for (const Case& c : cases) {
    const CliResult result = run_cli(c.options);
    EXPECT_EQ(result.code, 1) << c.name;
    EXPECT_EQ(result.err, c.err) << c.name;
    EXPECT_EQ(result.out, "") << c.name;
  }
}

// Diffusion limits the encounter of two reactants: on a step of one it is
// ignored with a note, its boxes unread, and the rate constant stays the
// unimolecular one.
TEST(RunCommandTest, DiffusionOnAOneReactantStepIsIgnoredWithANote) {
  RunOptions plain = fixture_pathway();
  plain.jobs[2] = 2;
  RunOptions diffusion = plain;
  diffusion.diffusion = true;
  diffusion.solvent = "Water";
  diffusion.radius_1 = "3.5";
  diffusion.radius_2 = "";  // the reactant that is not there
  diffusion.distance = "7";
  const CliResult without = run_cli(plain);
  const CliResult with = run_cli(diffusion);
  ASSERT_EQ(without.code, 0) << without.err;
  EXPECT_EQ(with.code, 0) << with.err;
  EXPECT_EQ(with.err,
            "korvan-cli: Diffusion not applied: the step has one reactant: the diffusion limit is for the encounter of "
            "two reactants, so it is ignored and the rate constant is the unimolecular one (s\u207b\u00b9)\n");
  EXPECT_EQ(with.out, without.out);
}

TEST(RunCommandTest, FailedSaveKeepsThePrintedResults) {
  RunOptions options = fixture_pathway();
  options.jobs[2] = 2;
  options.save = DATA.string();  // a folder
  const CliResult result = run_cli(options);
  EXPECT_EQ(result.code, 1);
  EXPECT_EQ(result.err.rfind("korvan-cli: Save error: ", 0), 0u) << result.err;
  EXPECT_NE(result.out.find("Pathway:  Title\n"), std::string::npos);
}

// Pathways from real outputs; the expected texts were checked by hand
// against the panel and results-file layouts.
struct GoldenCase {
  const char* name;
  std::array<const char*, 5> files;
  void (*conditions)(RunOptions&);
};

// Test names and failure messages show the case by its name, not its bytes.
void PrintTo(const GoldenCase& c, std::ostream* out) { *out << c.name; }

const GoldenCase GOLDEN_CASES[] = {
    {"aminoxylation_two_reactants",
     {"gconf_ee_boltz/aminox_cat_conf280_R.log", "gconf_ee_boltz/aminox_subs_conf713.log",
      "gconf_ee_boltz/Aminoxylation_TS1_R.log", "gconf_ee_boltz/aminox_cat_conf65_S.log",
      "gconf_ee_boltz/aminox_subs_conf713.log"},
     [](RunOptions& o) {
       o.title = "Aminoxylation TS1 (R)";
       o.cage = o.print_data = o.diffusion = true;
       o.solvent = "Water";
       o.radius_1 = "4.5";
       o.radius_2 = "3.5";
       o.distance = "8";
     }},
    {"hcn_one_reactant",
     {"HCN_singlet.out", nullptr, "HCN_triplet.out", "HCN_singlet.out", nullptr},
     [](RunOptions& o) {
       o.title = "HCN singlet-triplet";
       o.degeneracy = "2";
     }},
    // A transition state below its reactant: the window's fixtures, which print
    // no geometry (a transition state of other atoms is refused, see below).
    {"negative_barrier",
     {"data:window/reactant.log", nullptr, "data:window/low-ts.log", "data:window/product.log", nullptr},
     [](RunOptions& o) {
       o.title = "Negative barrier";
       o.cage = o.print_data = true;
     }},
};

class RunGoldenTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(RunGoldenTest, PanelsAndResultsFileMatchTheCheckedTexts) {
  KORVAN_SKIP_WITHOUT_CORPUS(CORPUS);
  const GoldenCase& golden = GetParam();
  RunOptions options;
  // "data:" names a fixture of tests/data, any other name a corpus file.
  for (std::size_t i = 0; i < golden.files.size(); ++i) {
    if (!golden.files[i]) continue;
    const std::string_view file = golden.files[i];
    options.files[i] = file.starts_with("data:") ? (fs::path(KORVAN_TEST_DATA_DIR) / file.substr(5)).string()
                                                 : (CORPUS / file).string();
  }
  golden.conditions(options);
  const testing_support::TempFolder folder;
  const fs::path saved = folder.path() / "results.txt";
  options.save = saved.string();

  const CliResult result = run_cli(options);
  EXPECT_EQ(result.code, 0);
  const std::string name = golden.name;
  EXPECT_EQ(result.out, read_bytes(DATA / (name + ".panels.txt")));
  EXPECT_EQ(result.err, read_bytes(DATA / (name + ".stderr.txt")));
  EXPECT_EQ(read_bytes(saved), read_bytes(DATA / (name + ".results.txt")));
}

TEST(RunCommandTest, ATransitionStateOfOtherAtomsThanTheReactantsIsARunError) {
  KORVAN_SKIP_WITHOUT_CORPUS(CORPUS);
  // The catalyst alone into the catalyst-substrate transition state: once a
  // barrier of -226805.78 kcal/mol and k = nan with exit 0.
  RunOptions options;
  options.files = {(CORPUS / "gconf_ee_boltz/aminox_cat_conf212_S.log").string(), "",
                   (CORPUS / "gconf_ee_boltz/Aminoxylation_TS1_R.log").string(),
                   (CORPUS / "gconf_ee_boltz/aminox_cat_conf65_S.log").string(), ""};
  const CliResult result = run_cli(options);
  EXPECT_EQ(result.code, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err,
            "korvan-cli: Run error: Transition state holds C14H18N2O3 (charge 0), reactants C8H13NO2 (charge 0): a "
            "transition state holds the reactants' atoms and charge\n");
}

INSTANTIATE_TEST_SUITE_P(CorpusPathways, RunGoldenTest, ::testing::ValuesIn(GOLDEN_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvan

namespace korvan {
namespace {

TEST(RunCommandTest, AnAtomsSinglePointRunsWithKorvansThermochemistry) {
  // Cl + CH4 -> HCl + CH3 (tests/data/cl_ch4): the chlorine atom's single
  // point has no printed G, so only Korvan's own thermochemistry runs it.
  RunOptions options;
  const fs::path data(KORVAN_TEST_DATA_DIR);
  options.files = {(data / "atoms/chlorine_single_point.log").string(), (data / "cl_ch4/methane.log").string(),
                   (data / "cl_ch4/ts.log").string(), (data / "cl_ch4/hydrogen_chloride.log").string(),
                   (data / "cl_ch4/methyl.log").string()};
  const CliResult printed = run_cli(options);
  EXPECT_EQ(printed.code, 1);
  EXPECT_EQ(printed.err,
            "korvan-cli: Thermo missing: React-1: missing/invalid thermochemical data (G, ZPE, H or T).\n");
  options.thermo = "korvan";
  options.spin_orbit = true;
  options.symmetry = "geometry";
  const CliResult own = run_cli(options);
  EXPECT_EQ(own.code, 0) << own.err;
  EXPECT_EQ(own.err, "");
  // make_fixtures.py --expected: dG = -4.48, dG# = 6.73 kcal/mol.
  EXPECT_NE(own.out.find("reaction (kcal/mol):   -4.48"), std::string::npos) << own.out;
  EXPECT_NE(own.out.find("activation  (kcal/mol):   6.73"), std::string::npos) << own.out;
  // The input summary says where the species' energies came from.
  options.print_data = true;
  const std::string summary = run_cli(options).out;
  EXPECT_NE(summary.find("  Temperature (K): 298.15\n  Thermochemistry: Korvan's own, at this temperature\n"),
            std::string::npos)
      << summary;
  EXPECT_NE(summary.find("  React-1 [chlorine_single_point.log]  G=-460.154"), std::string::npos) << summary;
}

}  // namespace
}  // namespace korvan
