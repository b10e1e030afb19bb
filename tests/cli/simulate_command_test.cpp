// korvan-cli simulate, run as a user would: networks of given constants
// against their closed forms, its errors, and a network of real transition
// states whose rate constants must be the run path's own.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/corpus.h"
#include "support/file_bytes.h"
#include "support/png_facts.h"
#include "support/shell_command.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

using korvan::testing_support::png_facts;
using korvan::testing_support::read_bytes;
using korvan::testing_support::run_shell;
using korvan::testing_support::shell_quoted;
using korvan::testing_support::ShellOutcome;
using korvan::testing_support::TempFolder;

const fs::path AMINOXYLATION = fs::path(KORVAN_CORPUS_DIR) / "gaussian/goodvibes-examples/gconf_ee_boltz";

ShellOutcome korvan_cli(const std::string& arguments) {
  return run_shell(std::string(KORVAN_CLI_PATH) + " " + arguments);
}

fs::path write_file(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

std::vector<std::string> keys_of(const nlohmann::ordered_json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

TEST(SimulateCommand, PrintsTheStepsAndFinalConcentrationsAndWritesEveryOutput) {
  const TempFolder folder("korvan-simulate");
  const fs::path network = write_file(folder.path() / "net.txt",
                                      "species A c0=1   # M\n"
                                      "species B\n"
                                      "step A -> B k=0.5\n");
  const fs::path json = folder.path() / "c.json", csv = folder.path() / "c.csv", png = folder.path() / "c.png";
  const ShellOutcome outcome =
      korvan_cli("simulate " + shell_quoted(network) + " --time 4 --points 5 --json " + shell_quoted(json) + " --csv " +
                 shell_quoted(csv) + " --plot " + shell_quoted(png));
  ASSERT_EQ(outcome.code, 0) << outcome.out;
  EXPECT_NE(outcome.out.find("  line 3: A -> B\n    k forward: 5.000e-01 s-1\n    from: given\n"), std::string::npos)
      << outcome.out;
  // e^-2 of A turned into B.
  EXPECT_NE(outcome.out.find("  A  1.3534e-01\n  B  8.6466e-01  yield 86.47 % of A\n"), std::string::npos)
      << outcome.out;

  const nlohmann::ordered_json document = nlohmann::ordered_json::parse(read_bytes(json));
  EXPECT_EQ(keys_of(document),
            (std::vector<std::string>{"temperature", "steps", "time", "concentrations", "final", "solver"}));
  EXPECT_EQ(document["temperature"], 298.15);
  ASSERT_EQ(document["steps"].size(), 1u);
  EXPECT_EQ(keys_of(document["steps"][0]), (std::vector<std::string>{"line", "equation", "k_forward", "k_reverse",
                                                                     "units_forward", "units_reverse", "source"}));
  EXPECT_EQ(document["steps"][0]["line"], 3);
  EXPECT_EQ(document["steps"][0]["equation"], "A -> B");
  EXPECT_EQ(document["steps"][0]["k_forward"], 0.5);
  EXPECT_TRUE(document["steps"][0]["k_reverse"].is_null());
  EXPECT_EQ(document["steps"][0]["units_forward"], "s-1");
  EXPECT_EQ(document["steps"][0]["source"], "given");
  EXPECT_EQ(document["time"], nlohmann::ordered_json::parse("[0.0, 1.0, 2.0, 3.0, 4.0]"));
  for (int t = 0; t < 5; ++t) {
    EXPECT_NEAR(document["concentrations"]["A"][t].get<double>(), std::exp(-0.5 * t), 1e-7);
    EXPECT_NEAR(document["concentrations"]["B"][t].get<double>(), 1 - std::exp(-0.5 * t), 1e-7);
  }
  EXPECT_EQ(document["final"]["A"], document["concentrations"]["A"][4]);
  EXPECT_EQ(keys_of(document["solver"]),
            (std::vector<std::string>{"method", "rtol", "atol", "steps", "jacobian_evaluations"}));
  EXPECT_EQ(document["solver"]["rtol"], 1e-8);
  EXPECT_EQ(document["solver"]["atol"], 1e-14);
  EXPECT_GT(document["solver"]["steps"].get<int>(), 0);

  const std::string table = read_bytes(csv);
  EXPECT_EQ(table.substr(0, table.find('\n')), "time,A,B");
  EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 6);
  EXPECT_EQ(read_bytes(png).substr(0, 8), "\x89PNG\r\n\x1a\n");
}

// The plot takes its size and resolution as run's diagram and scan's plot do:
// 4 x 3 in at 200 dpi are 800 x 600 pixels, 7874 a metre (200 / 0.0254).
// Without them it is the 900 x 600 picture at 96 dpi (3780 a metre) it always was.
TEST(SimulateCommand, ThePlotTakesTheSizeAndResolution) {
  const TempFolder folder("korvan-simulate-plot");
  const fs::path network = write_file(folder.path() / "net.txt", "species A c0=1\nspecies B\nstep A -> B k=0.5\n");
  const auto plot = [&](const fs::path& picture, const std::string& options) {
    return korvan_cli("simulate " + shell_quoted(network) + " --time 4 --plot " + shell_quoted(picture) + " " +
                      options);
  };
  const fs::path plain = folder.path() / "plain.png", sized = folder.path() / "sized.png";
  ASSERT_EQ(plot(plain, "").code, 0);
  EXPECT_EQ(png_facts(read_bytes(plain)).width, 900u);
  EXPECT_EQ(png_facts(read_bytes(plain)).height, 600u);
  EXPECT_EQ(png_facts(read_bytes(plain)).per_metre, 3780u);
  for (const char* same : {"--dpi 96", "--profile-size 900x600px"}) {
    SCOPED_TRACE(same);
    ASSERT_EQ(plot(sized, same).code, 0);
    EXPECT_EQ(read_bytes(sized), read_bytes(plain)) << "the default picture, byte for byte";
  }
  ASSERT_EQ(plot(sized, "--profile-size 4x3 --dpi 200").code, 0);
  EXPECT_EQ(png_facts(read_bytes(sized)).width, 800u);
  EXPECT_EQ(png_facts(read_bytes(sized)).height, 600u);
  EXPECT_EQ(png_facts(read_bytes(sized)).per_metre, 7874u);
  const fs::path svg = folder.path() / "sized.svg";
  ASSERT_EQ(plot(svg, "--profile-size 4x3").code, 0);
  EXPECT_NE(read_bytes(svg).find("viewBox=\"0 0 384 288\""), std::string::npos);  // 4 x 3 in of 96 units

  struct Case {
    const char* options;
    const char* message;
  };
  const Case refused[] = {
      {"--profile-size 4",
       "korvan-cli: --profile-size: \"4\" is not a size: give WxH in inches (6x4) or in pixels (1200x800px)"},
      {"--dpi 2000", "korvan-cli: --dpi: \"2000\" is not a resolution: give whole dots per inch from 10 to 1200"},
      {"--profile-size 40x30 --dpi 300", "korvan-cli: --profile-size"},  // 12000 pixels wide
  };
  const fs::path refused_png = folder.path() / "refused.png";
  for (const Case& c : refused) {
    SCOPED_TRACE(c.options);
    const ShellOutcome outcome = plot(refused_png, c.options);
    EXPECT_EQ(outcome.code, 2);
    EXPECT_NE(outcome.out.find(c.message), std::string::npos) << outcome.out;
    EXPECT_EQ(outcome.out.find("Final concentrations"), std::string::npos) << outcome.out;
    EXPECT_FALSE(fs::exists(refused_png));
  }
}

TEST(SimulateCommand, RefusesMalformedNetworksAndOptionsAndReportsStepsWithoutARate) {
  struct Case {
    const char* name;
    std::string network;
    std::string options;
    int code;
    std::string message;
  };
  const std::string missing_ts = "species A a.log c0=1\nspecies B b.log\nts T missing-ts.log\nstep A -> T -> B\n";
  const Case cases[] = {
      {"unknown species", "species A c0=1\nstep A -> C k=1\n", "--time 1", 2, "net.txt: line 2: unknown species C\n"},
      {"no end time", "species A c0=1\nstep A -> A k=1\n", "", 2, "--time is required"},
      {"negative end time", "species A c0=1\nstep A -> A k=1\n", "--time -5", 2,
       "--time: the end time is a positive number of seconds"},
      {"one output time", "species A c0=1\nstep A -> A k=1\n", "--time 1 --points 1", 2,
       "--points: from 2 to 100000 output times"},
      {"unknown time scale", "species A c0=1\nstep A -> A k=1\n", "--time 1 --time-scale cubic", 2, "--time-scale"},
      {"output over the network", "species A c0=1\nstep A -> A k=1\n", "--time 1 --json NETWORK", 2,
       "korvan-cli: --json"},
      {"missing file", missing_ts, "--time 1", 1, "net.txt: line 4: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TempFolder folder("korvan-simulate-errors");
    const fs::path network = write_file(folder.path() / "net.txt", c.network);
    std::string options = c.options;
    if (const std::size_t at = options.find("NETWORK"); at != std::string::npos)
      options.replace(at, 7, shell_quoted(network));
    const ShellOutcome outcome = korvan_cli("simulate " + shell_quoted(network) + " " + options);
    EXPECT_EQ(outcome.code, c.code) << outcome.out;
    EXPECT_NE(outcome.out.find(c.message), std::string::npos) << outcome.out;
    EXPECT_EQ(outcome.out.find("Final concentrations"), std::string::npos) << outcome.out;
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator{}), 1);  // nothing written
  }
}

// Curtin–Hammett: conformers in fast equilibrium give their products in the
// ratio K·kB/kA = (1e3/4e3)·(0.2/0.02) = 2.5.
TEST(SimulateCommand, TheShippedExampleEndsInTheCurtinHammettRatio) {
  const TempFolder folder("korvan-simulate-example");
  const fs::path json = folder.path() / "c.json";
  const ShellOutcome outcome =
      korvan_cli("simulate " + shell_quoted(fs::path(KORVAN_EXAMPLES_DIR) / "network/curtin-hammett.txt") +
                 " --time 1e4 --time-scale log --json " + shell_quoted(json));
  ASSERT_EQ(outcome.code, 0) << outcome.out;
  const nlohmann::json final = nlohmann::json::parse(read_bytes(json))["final"];
  EXPECT_NEAR(final["PB"].get<double>() / final["PA"].get<double>(), 2.5, 2.5e-5);
  EXPECT_NEAR(final["PA"].get<double>() + final["PB"].get<double>(), 0.05, 1e-9);  // every A consumed
}

// The rate constant that the run path gives for these files, from batch's JSON (all its digits).
double run_rate(const fs::path& folder, const std::string& ts, const std::string& product,
                const std::string& extra_column = "", const std::string& extra_value = "") {
  const fs::path table = write_file(folder / "pathway.csv",
                                    "react1,react2,ts,prod1,prod2" + extra_column + "\n" +
                                        (AMINOXYLATION / "aminox_cat_conf65_S.log").string() + "," +
                                        (AMINOXYLATION / "aminox_subs_conf713.log").string() + "," +
                                        (AMINOXYLATION / ts).string() + "," + (AMINOXYLATION / product).string() + "," +
                                        (AMINOXYLATION / "aminox_subs_conf713.log").string() + extra_value + "\n");
  const fs::path json = folder / "batch.json";
  const ShellOutcome outcome = korvan_cli("batch " + shell_quoted(table) + " --json " + shell_quoted(json));
  EXPECT_EQ(outcome.code, 0) << outcome.out;
  return nlohmann::json::parse(read_bytes(json))[0]["rateCte"].get<double>();
}

// Curtin–Hammett: the proline-catalysed aminoxylation through its R and S
// transition states as two irreversible channels. The corpus holds no
// product outputs, so other conformers stand in for them: what is checked is
// that each step's k is the run's for the same files, and that the products
// end in the ratio k1/k2.
TEST(SimulateCommand, TakesEachChannelsRateConstantFromTheRunPathAndEndsInTheirRatio) {
  KORVAN_SKIP_WITHOUT_CORPUS(AMINOXYLATION);
  const TempFolder folder("korvan-simulate-corpus");
  const fs::path network =
      write_file(folder.path() / "aminoxylation.txt",
                 "species cat  " + (AMINOXYLATION / "aminox_cat_conf65_S.log").string() + " c0=1e-3\n" +
                     "species subs " + (AMINOXYLATION / "aminox_subs_conf713.log").string() + " c0=0.1\n" +
                     "species prodR " + (AMINOXYLATION / "aminox_cat_conf280_R.log").string() + "\n" +
                     "species prodS " + (AMINOXYLATION / "aminox_cat_conf212_S.log").string() + "\n" + "species byR " +
                     (AMINOXYLATION / "aminox_subs_conf713.log").string() + "\n" + "species byS " +
                     (AMINOXYLATION / "aminox_subs_conf713.log").string() + "\n" + "ts TS1 " +
                     (AMINOXYLATION / "Aminoxylation_TS1_R.log").string() + "\n" + "ts TS2 " +
                     (AMINOXYLATION / "Aminoxylation_TS2_S.log").string() + "\n" +
                     "step cat + subs -> TS1 -> prodR + byR\n"
                     "step cat + subs -> TS2 -> prodS + byS\n");
  const double k1 = run_rate(folder.path(), "Aminoxylation_TS1_R.log", "aminox_cat_conf280_R.log");
  const double k2 = run_rate(folder.path(), "Aminoxylation_TS2_S.log", "aminox_cat_conf212_S.log");
  const fs::path json = folder.path() / "c.json";
  const ShellOutcome outcome =
      korvan_cli("simulate " + shell_quoted(network) + " --time 1e6 --time-scale log --json " + shell_quoted(json));
  ASSERT_EQ(outcome.code, 0) << outcome.out;
  EXPECT_NE(outcome.out.find("from: files: ΔG‡ 16.85 kcal/mol, κ 1.22003 (eckart)"), std::string::npos) << outcome.out;
  const nlohmann::json document = nlohmann::json::parse(read_bytes(json));
  EXPECT_EQ(document["steps"][0]["k_forward"].get<double>(), k1);
  EXPECT_EQ(document["steps"][1]["k_forward"].get<double>(), k2);
  EXPECT_EQ(document["steps"][0]["units_forward"], "M-1 s-1");
  EXPECT_EQ(document["steps"][0]["source"], "files");
  const double ratio = document["final"]["prodR"].get<double>() / document["final"]["prodS"].get<double>();
  EXPECT_NEAR(ratio, k1 / k2, 1e-6 * k1 / k2);
  EXPECT_NEAR(document["final"]["prodR"].get<double>() + document["final"]["prodS"].get<double>(), 1e-3, 1e-8);
}

// The atoms of the corpus files, counted from their last standard
// orientations: the catalyst C8H13NO2 (both conformers), the substrate
// C6H5NO, the transition state their sum.
TEST(SimulateCommand, RefusesAStepWhoseSpeciesFilesDoNotBalance) {
  KORVAN_SKIP_WITHOUT_CORPUS(AMINOXYLATION);
  auto file = [](const char* name) { return (AMINOXYLATION / name).string(); };
  const std::string species = "species cat " + file("aminox_cat_conf65_S.log") + " c0=1e-3\n" + "species subs " +
                              file("aminox_subs_conf713.log") + " c0=0.1\n" + "species prodR " +
                              file("aminox_cat_conf280_R.log") + "\n" + "species X\n" + "ts TS1 " +
                              file("Aminoxylation_TS1_R.log") + "\n";
  struct Case {
    const char* name;
    std::string steps;
    int code;
    std::string message;
  };
  const Case cases[] = {
      {"a product left out of a step through a transition state", "step cat + subs -> TS1 -> prodR\n", 2,
       "net.txt: line 6: unbalanced step: the products hold C8H13NO2, the reactants C14H18N2O3\n"},
      {"given constants between files of other atoms", "step cat -> prodR k=1\nstep cat -> subs k=1\n", 2,
       "net.txt: line 7: unbalanced step: the products hold C6H5NO, the reactants C8H13NO2\n"},
      {"a species without a file is not checked", "step cat -> X k=1\nstep cat -> prodR k=1\n", 0, "X"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TempFolder folder("korvan-simulate-balance");
    const fs::path network = write_file(folder.path() / "net.txt", species + c.steps);
    const ShellOutcome outcome = korvan_cli("simulate " + shell_quoted(network) + " --time 1");
    EXPECT_EQ(outcome.code, c.code) << outcome.out;
    EXPECT_NE(outcome.out.find(c.message), std::string::npos) << outcome.out;
  }
}

// The run's options as step words and a species' conformers and single
// points as species words: each step's k is the one `korvan-cli run`
// prints for the same files and options (its JSON's rate, every digit).
TEST(SimulateCommand, StepsTakeTheRunsSymmetrySpinOrbitConformerAndSinglePointForms) {
  KORVAN_SKIP_WITHOUT_CORPUS(AMINOXYLATION);
  const fs::path orca = fs::path(KORVAN_TEST_DATA_DIR) / "orca";
  auto sn2 = [&](const char* name) { return (orca / name).string(); };
  auto aminox = [](const char* name) { return (AMINOXYLATION / name).string(); };
  struct Case {
    const char* name;
    std::string species;  // the network's species and ts lines
    std::string step;
    std::string run_options;
  };
  const Case cases[] = {
      {"a single point, symmetry from the geometry, spin-orbit levels",
       "species F " + sn2("sn2/fluoride.out") + " c0=1e-3\nspecies MeCl " + sn2("sn2/chloromethane.out") +
           " spc=" + sn2("sn2/chloromethane_dlpno.out") + " c0=1e-3\nspecies MeF " + sn2("sn2/fluoromethane.out") +
           "\nspecies Cl " + sn2("sn2/chloride.out") + "\nts T " + sn2("orca4_ts.out") + "\n",
       "step F + MeCl -> T -> MeF + Cl symmetry=geometry spin_orbit=yes\n",
       "--react1 " + sn2("sn2/fluoride.out") + " --react2 " + sn2("sn2/chloromethane.out") + " --react2-spc " +
           sn2("sn2/chloromethane_dlpno.out") + " --ts " + sn2("orca4_ts.out") + " --prod1 " +
           sn2("sn2/fluoromethane.out") + " --prod2 " + sn2("sn2/chloride.out") + " --symmetry geometry --spin-orbit"},
      {"a catalyst of two conformers, their ensemble",
       "species cat " + aminox("aminox_cat_conf65_S.log") + " " + aminox("aminox_cat_conf212_S.log") +
           " c0=1e-3\nspecies subs " + aminox("aminox_subs_conf713.log") + " c0=0.1\nspecies prodR " +
           aminox("aminox_cat_conf280_R.log") + "\nspecies byR " + aminox("aminox_subs_conf713.log") + "\nts TS1 " +
           aminox("Aminoxylation_TS1_R.log") + "\n",
       "step cat + subs -> TS1 -> prodR + byR degeneracy=2\n",
       "--react1 " + aminox("aminox_cat_conf65_S.log") + " --react1 " + aminox("aminox_cat_conf212_S.log") +
           " --react2 " + aminox("aminox_subs_conf713.log") + " --ts " + aminox("Aminoxylation_TS1_R.log") +
           " --prod1 " + aminox("aminox_cat_conf280_R.log") + " --prod2 " + aminox("aminox_subs_conf713.log") +
           " --degeneracy 2"},
  };
  for (const Case& c : cases) {
    for (const std::string conformers : {"", "lowest"}) {
      SCOPED_TRACE(std::string(c.name) + " " + conformers);
      const TempFolder folder("korvan-simulate-run-forms");
      const std::string step_word = conformers.empty() ? "" : " conformers=" + conformers;
      const std::string step = c.step.substr(0, c.step.size() - 1) + step_word + "\n";
      const fs::path network = write_file(folder.path() / "net.txt", c.species + step);
      const fs::path json = folder.path() / "c.json", run_json = folder.path() / "run.json";
      const ShellOutcome simulate =
          korvan_cli("simulate " + shell_quoted(network) + " --time 1 --json " + shell_quoted(json));
      ASSERT_EQ(simulate.code, 0) << simulate.out;
      const std::string run_word = conformers.empty() ? "" : " --conformers " + conformers;
      const ShellOutcome run = korvan_cli("run " + c.run_options + run_word + " --json " + shell_quoted(run_json));
      ASSERT_EQ(run.code, 0) << run.out;
      EXPECT_EQ(nlohmann::json::parse(read_bytes(json))["steps"][0]["k_forward"].get<double>(),
                nlohmann::json::parse(read_bytes(run_json))["rate"].get<double>());
    }
  }
}

// Korvan's own thermochemistry on a step: its k is `run --thermo korvan`'s at
// the network's temperature, with the treatment's words as run's options; at
// another temperature with other tunnelling, scan's with the same treatment
// (tests/data/scan: a made-up isomerisation X -> Y with its frequencies).
TEST(SimulateCommand, StepsTakeTheRunsOwnThermochemistryAndTheScansTreatment) {
  const fs::path data = fs::path(KORVAN_TEST_DATA_DIR) / "scan";
  auto file = [&](const char* name) { return (data / name).string(); };
  const std::string species = "species X " + file("reactant.log") + " c0=1\nspecies Y " + file("product.log") +
                              "\nts T " + file("ts.log") + "\n";
  const std::string pathway =
      " --react1 " + file("reactant.log") + " --ts " + file("ts.log") + " --prod1 " + file("product.log");
  struct Case {
    const char* name;
    std::string network_lines;  // temperature and step
    std::string command;        // run or scan with its options
  };
  const Case cases[] = {
      {"own thermochemistry at the files' temperature", "step X -> T -> Y thermo=korvan\n",
       "run" + pathway + " --thermo korvan"},
      {"own thermochemistry at 330 K with a treatment",
       "temperature 330\nstep X -> T -> Y thermo=korvan qs=grimme scale=0.98 cutoff=80\n",
       "run" + pathway + " --thermo korvan --temperature 330 --qs grimme --scale 0.98 --cutoff 80"},
      {"a treatment at 330 K with Wigner tunnelling",
       "temperature 330\nstep X -> T -> Y thermo=korvan qs=grimme tunnelling=wigner\n",
       "scan" + pathway + " --qs grimme --tunnelling wigner --temperatures 330"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TempFolder folder("korvan-simulate-thermo");
    const fs::path network = write_file(folder.path() / "net.txt", species + c.network_lines);
    const fs::path json = folder.path() / "c.json", command_json = folder.path() / "command.json";
    const ShellOutcome simulate =
        korvan_cli("simulate " + shell_quoted(network) + " --time 1 --json " + shell_quoted(json));
    ASSERT_EQ(simulate.code, 0) << simulate.out;
    const ShellOutcome command = korvan_cli(c.command + " --json " + shell_quoted(command_json));
    ASSERT_EQ(command.code, 0) << command.out;
    nlohmann::json expected = nlohmann::json::parse(read_bytes(command_json));
    if (expected.contains("rows")) expected = expected["rows"][0];
    EXPECT_EQ(nlohmann::json::parse(read_bytes(json))["steps"][0]["k_forward"].get<double>(),
              expected["rate"].get<double>());
  }
}

// At a temperature other than the files', a step's k is the scan's at that temperature.
TEST(SimulateCommand, AtAnotherTemperatureTakesTheScansRateConstant) {
  KORVAN_SKIP_WITHOUT_CORPUS(AMINOXYLATION);
  const TempFolder folder("korvan-simulate-scan");
  auto file = [](const char* name) { return (AMINOXYLATION / name).string(); };
  const fs::path network = write_file(
      folder.path() / "net.txt",
      "temperature 330\nspecies cat " + file("aminox_cat_conf65_S.log") + " c0=1e-3\n" + "species subs " +
          file("aminox_subs_conf713.log") + " c0=2e-3\n" + "species prodR " + file("aminox_cat_conf280_R.log") + "\n" +
          "species byR " + file("aminox_subs_conf713.log") + "\n" + "ts TS1 " + file("Aminoxylation_TS1_R.log") + "\n" +
          "step cat + subs <=> TS1 <=> prodR + byR tunnelling=wigner degeneracy=2\n");
  const fs::path json = folder.path() / "c.json", scan_json = folder.path() / "scan.json";
  ASSERT_EQ(korvan_cli("simulate " + shell_quoted(network) + " --time 10 --json " + shell_quoted(json)).code, 0);
  const ShellOutcome scan =
      korvan_cli("scan --react1 " + file("aminox_cat_conf65_S.log") + " --react2 " + file("aminox_subs_conf713.log") +
                 " --ts " + file("Aminoxylation_TS1_R.log") + " --prod1 " + file("aminox_cat_conf280_R.log") +
                 " --prod2 " + file("aminox_subs_conf713.log") +
                 " --degeneracy 2 --tunnelling wigner --temperatures 330 --json " + shell_quoted(scan_json));
  ASSERT_EQ(scan.code, 0) << scan.out;
  const nlohmann::json row = nlohmann::json::parse(read_bytes(scan_json))["rows"][0];
  const nlohmann::json step = nlohmann::json::parse(read_bytes(json))["steps"][0];
  EXPECT_EQ(step["k_forward"].get<double>(), row["rate"].get<double>());
  // Detailed balance: k_rev = k_fwd / K with K = exp(-ΔG/RT) at 1 M, R = 0.001987 kcal/(mol K).
  const double K = std::exp(-row["Greact"].get<double>() / (0.001987 * 330.0));
  EXPECT_NEAR(step["k_reverse"].get<double>(), row["rate"].get<double>() / K, 1e-12 * row["rate"].get<double>() / K);
  EXPECT_EQ(step["units_reverse"], "M-1 s-1");
}

}  // namespace
