// Species from more than one calculation, run as a user would: single-point
// energy corrections (an ORCA fixture, the corpus' ethane files) and
// conformer ensembles (the corpus' aminoxylation conformers). Expected values
// come from the printed energies by hand or from a separate python3
// evaluation (F = 627.5095 kcal/mol per Hartree, R = 0.001987 kcal/(mol K),
// k_B/h = 2.08e10 s^-1 K^-1, as the pathway defines them).
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "support/corpus.h"
#include "support/file_bytes.h"
#include "support/shell_command.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

using korvan::testing_support::read_bytes;
using korvan::testing_support::run_shell;
using korvan::testing_support::shell_quoted;
using korvan::testing_support::ShellOutcome;
using korvan::testing_support::TempFolder;

const fs::path DATA = KORVAN_TEST_DATA_DIR;
const fs::path CORPUS = fs::path(KORVAN_CORPUS_DIR) / "gaussian" / "goodvibes-examples";
const fs::path AMINOX = CORPUS / "gconf_ee_boltz";

ShellOutcome cli(const std::string& arguments) { return run_shell(std::string(KORVAN_CLI_PATH) + " " + arguments); }

std::string option(const std::string& flag, const fs::path& file) { return " " + flag + " " + shell_quoted(file); }

// F- + CH3Cl -> CH3F + Cl- on ORCA outputs (tests/data/orca), CH3Cl with a
// DLPNO-CCSD(T) single point whose last "FINAL SINGLE POINT ENERGY" is
// -13.405 (an earlier one in the job prints -13.39).
std::string sn2_pathway() {
  const fs::path orca = DATA / "orca";
  return option("--react1", orca / "sn2/fluoride.out") + option("--react2", orca / "sn2/chloromethane.out") +
         option("--ts", orca / "orca4_ts.out") + option("--prod1", orca / "sn2/fluoromethane.out") +
         option("--prod2", orca / "sn2/chloride.out");
}

TEST(SinglePointCorrection, ReplacesTheElectronicEnergyInGHAndEPlusZpe) {
  const ShellOutcome run =
      cli("run" + sn2_pathway() + option("--react2-spc", DATA / "orca/sn2/chloromethane_dlpno.out"));
  ASSERT_EQ(run.code, 0) << run.out;
  // G(CH3Cl) = -13.394 - (-13.41) + (-13.405) = -13.389; with F- -20.4865,
  // TS -33.85584307, CH3F -20.122, Cl- -13.786:
  // dG# = F(-33.85584307 + 20.4865 + 13.389) - RT ln(0.08206 T) = 10.440758,
  // dG = F(-20.122 - 13.786 + 20.4865 + 13.389) = -20.394059,
  // dH# = F(-33.82427958 + 20.46763952 + (-13.36805579 + 0.005)) = 4.025932.
  EXPECT_NE(run.out.find("activation  (kcal/mol):   10.44\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("reaction (kcal/mol):   -20.39\n"), std::string::npos);
  EXPECT_NE(run.out.find("dH activation (kcal/mol):\t4.03\n"), std::string::npos);
  EXPECT_NE(run.out.find("  React-2: G=-13.389000\n"), std::string::npos);
  EXPECT_NE(run.out.find("      single point " + (DATA / "orca/sn2/chloromethane_dlpno.out").string() +
                         " job 1 (dlpno-ccsd(t) def2-tzvp def2-tzvp/c; FINAL SINGLE POINT ENERGY): E=-13.405 in "
                         "place of E=-13.41\n"),
            std::string::npos);
}

TEST(SinglePointCorrection, TheResultsFilesDataEntryHoldsTheCorrectedG) {
  TempFolder folder;
  const fs::path results = folder.path() / "results.txt";
  const ShellOutcome run =
      cli("run" + sn2_pathway() + option("--react2-spc", DATA / "orca/sn2/chloromethane_dlpno.out") + " --print-data" +
          option("--save", results));
  ASSERT_EQ(run.code, 0) << run.out;
  const std::string text = read_bytes(results);
  EXPECT_NE(text.find("\tReact 2:        :-13.389\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\tReact 1:        :-20.4865\n"), std::string::npos) << text;
}

TEST(SinglePointCorrection, CountsThatDoNotMatchTheFilesAreUsageErrors) {
  const fs::path single_point = DATA / "orca/sn2/chloromethane_dlpno.out";
  const ShellOutcome twice =
      cli("run" + sn2_pathway() + option("--react2-spc", single_point) + option("--react2-spc", single_point));
  EXPECT_EQ(twice.code, 2);
  EXPECT_EQ(twice.out, "korvan-cli: --react2-spc is given 2 times for 1 --react2 file\n");
  const ShellOutcome jobs = cli("run" + sn2_pathway() + " --react2-job 1 --react2-job 1");
  EXPECT_EQ(jobs.code, 2);
  EXPECT_EQ(jobs.out, "korvan-cli: --react2-job is given 2 times for 1 --react2 file\n");
}

TEST(SinglePointCorrection, AJobOfAnotherMoleculeIsARunError) {
  // The single point of the fluoride (one atom) cannot stand for CH3Cl's.
  const ShellOutcome run =
      cli("run" + sn2_pathway() + option("--react2-spc", DATA / "orca/sn2/fluoride.out") + " --react2-spc-job 1");
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.out.find("korvan-cli: Run error: React-2: the single point"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("fluoride.out job 1 is not a job on the molecule of"), std::string::npos);
}

// The same single point as the second job of one file (an ORCA compound job:
// the frequencies, then "$new_job" and the single point), named twice.
TEST(SinglePointCorrection, ALinkJobNamesItsFileTwice) {
  const fs::path orca = DATA / "orca";
  const std::string rest = option("--react1", orca / "sn2/fluoride.out") + option("--ts", orca / "orca4_ts.out") +
                           option("--prod1", orca / "sn2/fluoromethane.out") +
                           option("--prod2", orca / "sn2/chloride.out");
  const ShellOutcome two_files = cli("run" + rest + option("--react2", orca / "sn2/chloromethane.out") +
                                     option("--react2-spc", orca / "sn2/chloromethane_dlpno.out"));
  const ShellOutcome link_job =
      cli("run" + rest + option("--react2", orca / "sn2/chloromethane_link.out") + " --react2-job 1" +
          option("--react2-spc", orca / "sn2/chloromethane_link.out") + " --react2-spc-job 2");
  ASSERT_EQ(link_job.code, 0) << link_job.out;
  EXPECT_NE(link_job.out.find("activation  (kcal/mol):   10.44\n"), std::string::npos) << link_job.out;
  auto without_block = [](std::string text) {
    const std::size_t block = text.find("Conformers and single points");
    return text.substr(0, block);
  };
  EXPECT_EQ(without_block(link_job.out), without_block(two_files.out));
  EXPECT_NE(link_job.out.find("chloromethane_link.out job 2 (dlpno-ccsd(t) def2-tzvp def2-tzvp/c; FINAL SINGLE "
                              "POINT ENERGY): E=-13.405 in place of E=-13.41\n"),
            std::string::npos);
}

std::string aminoxylation(bool two_transition_states) {
  std::string text;
  for (const char* file : {"aminox_cat_conf212_S.log", "aminox_cat_conf280_R.log", "aminox_cat_conf65_S.log"})
    text += option("--react1", AMINOX / file);
  text += option("--react2", AMINOX / "aminox_subs_conf713.log") + option("--ts", AMINOX / "Aminoxylation_TS1_R.log");
  if (two_transition_states) text += option("--ts", AMINOX / "Aminoxylation_TS2_S.log");
  return text + option("--prod1", AMINOX / "aminox_subs_conf713.log") +
         option("--prod2", AMINOX / "aminox_cat_conf65_S.log");
}

TEST(ConformerEnsemble, TheAminoxylationCatalystsWeightsAndGAtThePrintedTemperature) {
  KORVAN_SKIP_WITHOUT_CORPUS(AMINOX);
  const ShellOutcome run = cli("run" + aminoxylation(true));
  ASSERT_EQ(run.code, 0) << run.out;
  // python3: G = -517.708620168 and weights 0.32189, 0.37732, 0.30079 from the
  // printed -517.707550, -517.707700, -517.707486; the transition states'
  // -879.145547 and -879.145350 give -879.146108 and 0.55198, 0.44802.
  for (const char* line : {"  React-1: 3 conformers (ensemble), G=-517.708620\n",
                           "aminox_cat_conf212_S.log job 1: G=-517.707550, weight 0.3219\n",
                           "aminox_cat_conf280_R.log job 1: G=-517.707700, weight 0.3773\n",
                           "aminox_cat_conf65_S.log job 1: G=-517.707486, weight 0.3008\n",
                           "  Transition state: 2 conformers (ensemble), G=-879.146108\n",
                           "Aminoxylation_TS1_R.log job 1: G=-879.145547, weight 0.5520\n",
                           "Aminoxylation_TS2_S.log job 1: G=-879.145350, weight 0.4480\n"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;
  const ShellOutcome lowest = cli("run" + aminoxylation(true) + " --conformers lowest");
  ASSERT_EQ(lowest.code, 0) << lowest.out;
  EXPECT_NE(lowest.out.find("  React-1: 3 conformers (lowest), G=-517.707700\n"), std::string::npos) << lowest.out;
  EXPECT_NE(lowest.out.find("aminox_cat_conf212_S.log job 1: G=-517.707550, weight 0.0000\n"), std::string::npos);
}

TEST(ConformerEnsemble, RunJsonListsEachConformersGAndWeight) {
  KORVAN_SKIP_WITHOUT_CORPUS(AMINOX);
  TempFolder folder;
  const fs::path json = folder.path() / "run.json";
  const ShellOutcome run = cli("run" + aminoxylation(true) + option("--json", json));
  ASSERT_EQ(run.code, 0) << run.out;
  const nlohmann::json conformers = nlohmann::json::parse(read_bytes(json))["conformers"];
  // The same python3 weights as above; a species of one job weighs 1.
  const double catalyst[3] = {0.3218893290295886, 0.37731912659795924, 0.30079154437614053};
  ASSERT_EQ(conformers["react1"].size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(conformers["react1"][i]["weight"].get<double>(), catalyst[i], 1e-9);
  EXPECT_EQ(conformers["react1"][1]["free_energy"], -517.7077);
  EXPECT_EQ(conformers["react1"][1]["job"], 1);
  EXPECT_EQ(conformers["react2"],
            nlohmann::json::parse(R"([{"file": ")" + (AMINOX / "aminox_subs_conf713.log").string() +
                                  R"(", "job": 1, "free_energy": -361.467939, "weight": 1.0}])"));
  EXPECT_NEAR(conformers["ts"][0]["weight"].get<double>(), 0.5519782931903828, 1e-9);
}

TEST(ConformerEnsemble, TheScanReweighsAtEachTemperatureAndSumsTheTransitionStates) {
  KORVAN_SKIP_WITHOUT_CORPUS(AMINOX);
  TempFolder folder;
  const fs::path json = folder.path() / "scan.json";
  const ShellOutcome scan =
      cli("scan" + aminoxylation(true) + " --temperatures 298.15,400 --tunnelling none" + option("--json", json));
  ASSERT_EQ(scan.code, 0) << scan.out;
  // python3 over each conformer's own G (korvan-cli thermo --temperature T):
  // at 400 K the catalysts weigh 0.4487, 0.3064, 0.2449 (G = -517.727279), and
  // k = sum_i (k_B T/h) (c°)^(-1) exp(-(G_TS,i - G_R)/RT) over both
  // transition states is 1.48970 M^-1 s^-1 at 298.15 K, 11.9748 at 400 K; the
  // effective barriers 17.214207 and 21.671712 kcal/mol.
  const nlohmann::json rows = nlohmann::json::parse(read_bytes(json))["rows"];
  const double expected[2][2] = {{17.214207140720287, 1.4897028290864456}, {21.67171243639392, 11.97484424156443}};
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_NEAR(rows[i]["Gact"].get<double>(), expected[i][0], 1e-8);
    EXPECT_NEAR(rows[i]["rate"].get<double>(), expected[i][1], 1e-9 * expected[i][1]);
    EXPECT_EQ(rows[i]["kappa"].get<double>(), 1.0);
  }
}

TEST(ConformerEnsemble, OneConformerPerSpeciesIsTodaysRunAndLowestIsTheLowestConformersRun) {
  KORVAN_SKIP_WITHOUT_CORPUS(AMINOX);
  const std::string one = aminoxylation(false);
  const ShellOutcome lowest = cli("run" + one + " --print-data --conformers lowest");
  const std::string single =
      option("--react1", AMINOX / "aminox_cat_conf280_R.log") + option("--react2", AMINOX / "aminox_subs_conf713.log") +
      option("--ts", AMINOX / "Aminoxylation_TS1_R.log") + option("--prod1", AMINOX / "aminox_subs_conf713.log") +
      option("--prod2", AMINOX / "aminox_cat_conf65_S.log");
  const ShellOutcome plain = cli("run" + single + " --print-data");
  const ShellOutcome explicit_ensemble = cli("run" + single + " --print-data --conformers ensemble");
  ASSERT_EQ(plain.code, 0) << plain.out;
  EXPECT_EQ(explicit_ensemble.out, plain.out);
  // The lowest catalyst conformer, conf280_R, counted alone: the same numbers
  // as a run on it, with the conformer block added.
  ASSERT_EQ(lowest.code, 0);
  const std::size_t block = lowest.out.find("Conformers and single points (Hartree):\n");
  ASSERT_NE(block, std::string::npos);
  const std::size_t block_end = lowest.out.find("\n\n", block) + 2;
  std::string without_block = lowest.out;
  without_block.erase(block, block_end - block);
  const std::size_t label = without_block.find("[aminox_cat_conf212_S.log]");
  ASSERT_NE(label, std::string::npos);
  without_block.replace(label, 26, "[aminox_cat_conf280_R.log]");
  EXPECT_EQ(without_block, plain.out);
}

}  // namespace
