// korvan-cli transfer, run as a user would, on the made-up electron transfer
// of tests/data/transfer (make_fixtures.py): Marcus's ΔG‡ and k_SET against
// values computed by hand from the files' printed energies with python3, the
// diffusion limit, and the checks of the vertical single points.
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

const fs::path DATA = fs::path(KORVAN_TEST_DATA_DIR) / "transfer";

std::string file(const char* name) { return shell_quoted(DATA / name); }

// The four adiabatic species.
std::string species() {
  return "--react1 " + file("react1.log") + " --react2 " + file("react2.log") + " --prod1 " + file("prod1.log") +
         " --prod2 " + file("prod2.log");
}

ShellOutcome transfer(const std::string& arguments) {
  return run_shell(std::string(KORVAN_CLI_PATH) + " transfer " + species() + " " + arguments);
}

std::vector<std::string> keys_of(const nlohmann::ordered_json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

const std::vector<std::string> KEYS = {"delta_g", "delta_e", "lambda", "delta_g_act",     "rate_tst",
                                       "k_diff",  "rate",    "units",  "inverted_region", "reason"};

// ΔG° = 627.5095 [(G_P1 + G_P2) − (G_R1 + G_R2)] with no 1 M term (two
// molecules on each side); ΔE from the SCF energies of the verticals and the
// reactants; λ = ΔE − ΔG°; ΔG‡ and k with CODATA 2018 k_B, h, N_A.
constexpr double DELTA_G = -19.857538127516253;
constexpr double DELTA_E = 12.472378822006691;
constexpr double LAMBDA = 32.329916949522946;
constexpr double ACTIVATION = 1.202912411764922;
constexpr double RATE = 815682510221.3611;

TEST(TransferCommand, VerticalSinglePointsGiveLambdaBarrierAndRate) {
  const TempFolder folder("korvan-transfer");
  const fs::path json = folder.path() / "set.json";
  const ShellOutcome outcome = transfer("--vertical1 " + file("vertical1.log") + " --vertical2 " +
                                        file("vertical2.log") + " --json " + shell_quoted(json));
  ASSERT_EQ(outcome.code, 0) << outcome.out;
  EXPECT_EQ(outcome.out.find("korvan-cli:"), std::string::npos) << outcome.out;
  for (const char* line :
       {"ΔG°(SET) = -19.86 kcal/mol\n", "ΔE(SET) = 12.47 kcal/mol\n", "λ = ΔE - ΔG° = 32.33 kcal/mol\n",
        "ΔG‡(SET) = 1.20 kcal/mol\n", "k(SET) = 8.16e+11 M^-1 s^-1\n", "k = 8.16e+11 M^-1 s^-1\n"})
    EXPECT_NE(outcome.out.find(line), std::string::npos) << line << outcome.out;

  const nlohmann::ordered_json document = nlohmann::ordered_json::parse(read_bytes(json));
  EXPECT_EQ(keys_of(document), KEYS);
  EXPECT_NEAR(document["delta_g"].get<double>(), DELTA_G, 1e-9);
  EXPECT_NEAR(document["delta_e"].get<double>(), DELTA_E, 1e-9);
  EXPECT_NEAR(document["lambda"].get<double>(), LAMBDA, 1e-9);
  EXPECT_NEAR(document["delta_g_act"].get<double>(), ACTIVATION, 1e-9);
  EXPECT_NEAR(document["rate_tst"].get<double>(), RATE, 1e-9 * RATE);
  EXPECT_TRUE(document["k_diff"].is_null());
  EXPECT_EQ(document["rate"], document["rate_tst"]);
  EXPECT_EQ(document["units"], "M-1 s-1");
  EXPECT_EQ(document["inverted_region"], false);
  EXPECT_TRUE(document["reason"].is_null());
}

TEST(TransferCommand, GivenLambdaInTheInvertedRegionIsDiffusionLimited) {
  const TempFolder folder("korvan-transfer");
  const fs::path json = folder.path() / "set.json", save = folder.path() / "set.txt";
  const ShellOutcome outcome =
      transfer("--lambda 10 --diffusion --solvent Water --radius1 2 --radius2 2 --distance 4 --json " +
               shell_quoted(json) + " --save " + shell_quoted(save));
  ASSERT_EQ(outcome.code, 0) << outcome.out;
  // The note on stderr (folded in here), then the text that --save wrote too.
  const std::string note = "korvan-cli: Inverted region: −ΔG° = 19.86 kcal/mol exceeds λ = 10.00 kcal/mol";
  EXPECT_EQ(outcome.out.substr(0, note.size()), note) << outcome.out;
  const std::string saved = read_bytes(save);
  ASSERT_GE(outcome.out.size(), saved.size());
  EXPECT_EQ(outcome.out.substr(outcome.out.size() - saved.size()), saved);
  const nlohmann::ordered_json document = nlohmann::ordered_json::parse(read_bytes(json));
  EXPECT_EQ(keys_of(document), KEYS);
  EXPECT_TRUE(document["delta_e"].is_null());
  EXPECT_EQ(document["lambda"], 10.0);
  // Water's 0.000891 Pa s, k_D = 4 pi R (D1 + D2) N_A 1000, D = k_B T/(6 pi eta a),
  // and Collins-Kimball's k_D k / (k_D + k).
  EXPECT_NEAR(document["delta_g_act"].get<double>(), 2.4292764483859166, 1e-9);
  EXPECT_NEAR(document["rate_tst"].get<double>(), 102941400719.90152, 1e-9 * 1.03e11);
  EXPECT_NEAR(document["k_diff"].get<double>(), 7419250369.180364, 1e-9 * 7.4e9);
  EXPECT_NEAR(document["rate"].get<double>(), 6920474079.82927, 1e-9 * 6.9e9);
  EXPECT_EQ(document["inverted_region"], true);
}

TEST(TransferCommand, ThermochemistryEvaluatedAtTheFilesTemperatureGivesTheirFreeEnergy) {
  const TempFolder folder("korvan-transfer");
  const fs::path json = folder.path() / "set.json";
  const ShellOutcome outcome = transfer("--lambda 40 --temperature 298.15 --json " + shell_quoted(json));
  ASSERT_EQ(outcome.code, 0) << outcome.out;
  // The files print G to 1e-6 Hartree: four of them agree within 0.003 kcal/mol.
  const nlohmann::ordered_json document = nlohmann::ordered_json::parse(read_bytes(json));
  EXPECT_NEAR(document["delta_g"].get<double>(), DELTA_G, 0.003);
}

struct FailureCase {
  const char* name;
  std::string arguments;
  int code;
  std::string message;
};

TEST(TransferCommand, RefusesVerticalsOfAnotherMoleculeOrGeometryAndBadUsage) {
  const TempFolder folder("korvan-transfer");
  const std::string verticals = "--vertical1 " + file("vertical1.log") + " --vertical2 " + file("vertical2.log");
  const FailureCase cases[] = {
      {"vertical on the product's own geometry",
       "--vertical1 " + file("vertical1_moved.log") + " --vertical2 " + file("vertical2.log"), 1,
       "korvan-cli: Run error: Vertical 1: the vertical " + (DATA / "vertical1_moved.log").string() +
           " job 1 is on another geometry than " + (DATA / "react1.log").string() +
           " job 1 (RMS 0.055 Å after alignment; the tolerance is 0.01 Å)\n"},
      {"vertical with the reactant's charge",
       "--vertical1 " + file("vertical1_charge.log") + " --vertical2 " + file("vertical2.log"), 1,
       "korvan-cli: Run error: Vertical 1: the vertical " + (DATA / "vertical1_charge.log").string() +
           " job 1 has charge -1 and its product " + (DATA / "prod1.log").string() + " job 1 charge 0\n"},
      {"one vertical", "--vertical1 " + file("vertical1.log"), 2, "korvan-cli: --vertical1 needs --vertical2\n"},
      {"verticals and lambda", verticals + " --lambda 5", 2,
       "korvan-cli: --lambda: give either λ or the two vertical single points, not both\n"},
      {"neither", "", 2, "korvan-cli: give --vertical1 and --vertical2, or --lambda\n"},
      {"lambda not positive", "--lambda -2", 2,
       "korvan-cli: --lambda: the reorganisation energy is a positive number of kcal/mol\n"},
      {"json over an input", "--lambda 5 --json " + file("prod2.log"), 2, "korvan-cli: --json"},
      // No viscosity for a solvent the table does not hold: k would be NaN.
      {"unlisted solvent", "--lambda 30 --diffusion --solvent water --radius1 2 --radius2 2 --distance 4", 1,
       "korvan-cli: Missing/invalid diffusion data: Please provide valid values for:\n"
       "- Solvent (not Benzene, Gas phase (Air), Pentyl ethanoate, Water or Other)\n"},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ShellOutcome outcome = transfer(c.arguments);
    EXPECT_EQ(outcome.code, c.code);
    EXPECT_EQ(outcome.out.substr(0, c.message.size()), c.message) << outcome.out;
    EXPECT_EQ(outcome.out.find("ΔG°(SET)"), std::string::npos);
  }
}

TEST(TransferCommand, FailedStepWritesItsReasonAsJson) {
  const TempFolder folder("korvan-transfer");
  const fs::path json = folder.path() / "set.json";
  const ShellOutcome outcome = transfer("--vertical1 " + file("vertical1_moved.log") + " --vertical2 " +
                                        file("vertical2.log") + " --json " + shell_quoted(json));
  ASSERT_EQ(outcome.code, 1);
  const nlohmann::ordered_json document = nlohmann::ordered_json::parse(read_bytes(json));
  EXPECT_EQ(keys_of(document), KEYS);
  for (const char* key :
       {"delta_g", "delta_e", "lambda", "delta_g_act", "rate_tst", "k_diff", "rate", "inverted_region"})
    EXPECT_TRUE(document[key].is_null()) << key;
  EXPECT_EQ(document["reason"].get<std::string>().rfind("Run error: Vertical 1: ", 0), 0u);
}

}  // namespace

// A self-exchange around a real output: p-toluenethiolate of the corpus (CR LF
// line ends, an optimisation then a frequency job) and the made-up thiyl
// radical and vertical single points of make_thiolate_fixtures.py,
//   TolS(-) + TolS(.) -> TolS(.) + TolS(-).
// By hand (python3): ΔG° = 0 (the same species on both sides); ΔE =
// 627.5095 [(E(TolS. at TolS-) + E(TolS- at TolS.)) − (E(TolS-) + E(TolS.))]
// = 627.5095 × (0.0080 + 0.0075) from the SCF energies the files print;
// λ = ΔE; ΔG‡ = λ/4; k = (k_B T/h) exp(−ΔG‡/RT) at 298.15 K, CODATA 2018.
class ThiolateSelfExchange : public testing::Test {
 protected:
  void SetUp() override { KORVAN_SKIP_WITHOUT_CORPUS(THIOLATE); }

  static std::string arguments(const char* vertical1, const char* vertical2) {
    const std::string anion = shell_quoted(THIOLATE), radical = file("tols_radical.log");
    return std::string(KORVAN_CLI_PATH) + " transfer --react1 " + anion + " --react2 " + radical + " --prod1 " +
           radical + " --prod2 " + anion + " --vertical1 " + file(vertical1) + " --vertical2 " + file(vertical2);
  }

  static inline const fs::path THIOLATE =
      fs::path(KORVAN_CORPUS_DIR) / "gaussian" / "goodvibes-examples" / "pes" / "TolS.log";
};

TEST_F(ThiolateSelfExchange, HasNoDrivingForceAndAQuarterOfLambdaAsBarrier) {
  const TempFolder folder("korvan-transfer");
  const fs::path json = folder.path() / "set.json";
  const ShellOutcome outcome =
      run_shell(arguments("tols_radical_vertical.log", "tols_anion_vertical.log") + " --json " + shell_quoted(json));
  ASSERT_EQ(outcome.code, 0) << outcome.out;
  for (const char* line : {"ΔG°(SET) = 0.00 kcal/mol\n", "ΔE(SET) = 9.73 kcal/mol\n", "λ = ΔE - ΔG° = 9.73 kcal/mol\n",
                           "ΔG‡(SET) = 2.43 kcal/mol\n", "k(SET) = 1.03e+11 M^-1 s^-1\n"})
    EXPECT_NE(outcome.out.find(line), std::string::npos) << line << outcome.out;
  const nlohmann::ordered_json document = nlohmann::ordered_json::parse(read_bytes(json));
  EXPECT_EQ(document["delta_g"].get<double>(), 0.0);
  EXPECT_NEAR(document["delta_e"].get<double>(), 9.72639724998402, 1e-9);
  EXPECT_NEAR(document["lambda"].get<double>(), 9.72639724998402, 1e-9);
  EXPECT_NEAR(document["delta_g_act"].get<double>(), 2.431599312496005, 1e-9);
  EXPECT_NEAR(document["rate"].get<double>(), 102538604397.32172, 1e-9 * 102538604397.32172);
}

TEST_F(ThiolateSelfExchange, VerticalsGivenTheWrongWayRoundAreARunError) {
  struct Case {
    const char* vertical1;
    const char* vertical2;
    std::string message;
  };
  const std::string radical = (DATA / "tols_radical.log").string();
  const Case cases[] = {
      // The anion's vertical as the radical's: another charge than product 1's.
      {"tols_anion_vertical.log", "tols_radical_vertical.log",
       "Vertical 1: the vertical " + (DATA / "tols_anion_vertical.log").string() +
           " job 1 has charge -1 and its product " + radical + " job 1 charge 0"},
      // The radical at its own geometry: not the thiolate's (the C-S bond 0.05 Å shorter).
      {"tols_radical.log", "tols_anion_vertical.log",
       "Vertical 1: the vertical " + radical + " job 1 is on another geometry than " + THIOLATE.string() +
           " job 1 (RMS 0.012 Å after alignment; the tolerance is 0.01 Å)"},
  };
  for (const Case& c : cases) {
    const ShellOutcome outcome = run_shell(arguments(c.vertical1, c.vertical2));
    EXPECT_EQ(outcome.code, 1) << outcome.out;
    EXPECT_EQ(outcome.out.rfind("korvan-cli: Run error: " + c.message, 0), 0u) << outcome.out;
  }
}
