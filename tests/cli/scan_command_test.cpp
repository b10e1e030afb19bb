// korvan-cli scan, run as a user would, over the small pathway of
// tests/data/scan (a made-up isomerisation X -> Y with its thermochemistry).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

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

std::string pathway() {
  return " --react1 " + shell_quoted(DATA / "scan/reactant.log") + " --ts " + shell_quoted(DATA / "scan/ts.log") +
         " --prod1 " + shell_quoted(DATA / "scan/product.log");
}

ShellOutcome scan(const std::string& arguments) {
  return run_shell(std::string(KORVAN_CLI_PATH) + " scan" + arguments);
}

// Width and height from a PNG's IHDR chunk.
std::pair<unsigned, unsigned> png_size(const std::string& bytes) {
  auto big_endian = [&](std::size_t at) {
    unsigned value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
  };
  return {big_endian(16), big_endian(20)};
}

TEST(ScanCommand, PrintsTheTableAndFitsAndWritesEveryOutput) {
  const TempFolder folder("korvan-scan-cli");
  const fs::path csv = folder.path() / "k.csv", json = folder.path() / "k.json";
  const fs::path png = folder.path() / "k.png", svg = folder.path() / "k.SVG";
  const ShellOutcome outcome =
      scan(pathway() + " --title 'X -> Y' --temperatures 250:400:10 --csv " + shell_quoted(csv) + " --json " +
           shell_quoted(json) + " --plot " + shell_quoted(png));
  ASSERT_EQ(outcome.code, 0) << outcome.out;
  EXPECT_EQ(outcome.out.rfind("Temperature scan: X -> Y\n", 0), 0u) << outcome.out;
  EXPECT_NE(outcome.out.find("\nT (K)  ΔG‡ (kcal/mol)      κ   k (s⁻¹)\n"), std::string::npos) << outcome.out;
  EXPECT_NE(outcome.out.find("\nArrhenius fit, ln k = ln A − Ea/(RT): A = "), std::string::npos);
  EXPECT_NE(outcome.out.find("\nEyring fit, ln(k/T) against 1/T: ΔH‡ = "), std::string::npos);

  const nlohmann::ordered_json document = nlohmann::ordered_json::parse(read_bytes(json));
  ASSERT_EQ(document["rows"].size(), 16u);
  for (const auto& row : document["rows"]) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : row.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"temperature", "Gact", "Greact", "kappa", "rate", "rate_tst", "k_diff",
                                              "reason", "equilibrium_constant", "reverse_rate"}));
    EXPECT_TRUE(row["k_diff"].is_null());  // no diffusion
    EXPECT_TRUE(row["reason"].is_null());
    EXPECT_EQ(row["rate_tst"], row["rate"]);
  }
  EXPECT_EQ(document["rows"][0]["temperature"], 250.0);
  EXPECT_EQ(document["rows"][15]["temperature"], 400.0);
  for (const char* key : {"A", "Ea", "r2", "max_rel_dev"}) EXPECT_TRUE(document["arrhenius"][key].is_number()) << key;
  for (const char* key : {"A", "n", "Ea", "r2", "max_rel_dev"})
    EXPECT_TRUE(document["modified_arrhenius"][key].is_number()) << key;
  for (const char* key : {"dH", "dS", "r2"}) EXPECT_TRUE(document["eyring"][key].is_number()) << key;

  const std::string table = read_bytes(csv);
  EXPECT_EQ(table.substr(0, table.find('\n')), "temperature,Gact,Greact,kappa,rate,rate_tst,k_diff,reason");
  EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 17);

  const std::string picture = read_bytes(png);
  EXPECT_EQ(picture.substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_EQ(png_size(picture), (std::pair<unsigned, unsigned>{820, 560}));

  // The suffix picks the format, in any letter case.
  ASSERT_EQ(scan(pathway() + " --temperatures 300,350 --plot " + shell_quoted(svg)).code, 0);
  const std::string vector = read_bytes(svg);
  EXPECT_EQ(vector.rfind("<?xml", 0), 0u);
  EXPECT_NE(vector.find("viewBox=\"0 0 820 560\""), std::string::npos);
  EXPECT_NE(vector.find("</svg>"), std::string::npos);
}

TEST(ScanCommand, ATitleWithControlCharactersReachesNeitherTheTerminalNorThePlotRaw) {
  // An escape sequence would recolour the terminal, and a control character
  // leaves an SVG that no XML reader accepts; a Latin-1 byte is not UTF-8.
  const TempFolder folder("korvan-scan-cli");
  const fs::path svg = folder.path() / "k.svg";
  const std::string title = "caf\xE9 \x1B[31mred";
  const ShellOutcome outcome =
      scan(pathway() + " --title " + shell_quoted(title) + " --temperatures 300,350 --plot " + shell_quoted(svg));
  ASSERT_EQ(outcome.code, 0) << outcome.out;
  EXPECT_EQ(outcome.out.rfind("Temperature scan: caf\uFFFD \uFFFD[31mred\n", 0), 0u) << outcome.out;
  EXPECT_EQ(outcome.out.find('\x1B'), std::string::npos);
  const std::string vector = read_bytes(svg);
  EXPECT_NE(vector.find("Arrhenius plot: caf\uFFFD \uFFFD[31mred"), std::string::npos);
  EXPECT_EQ(vector.find('\x1B'), std::string::npos);
}

TEST(ScanCommand, BadRangesAndOptionsAreUsageErrorsThatWriteNothing) {
  const TempFolder folder("korvan-scan-cli");
  const fs::path json = folder.path() / "k.json";
  struct Case {
    std::string arguments;
    std::string first_line;
  };
  const Case cases[] = {
      {" --temperatures 400:250:10", "--temperatures: FROM (400 K) is greater than TO (250 K)"},
      {" --temperatures 250:400:0", "--temperatures: STEP (0 K) must be greater than 0"},
      {" --temperatures 250:400:-5", "--temperatures: STEP (-5 K) must be greater than 0"},
      {" --temperatures 0:400:10", "--temperatures: temperatures must be greater than 0 K (FROM is 0 K)"},
      {" --temperatures 300,-20", "--temperatures: temperatures must be greater than 0 K (-20 K)"},
      {" --temperatures 1:20000:1", "--temperatures: more than 10,000 temperatures (20000)"},
      {" --temperatures 300K", "--temperatures: not a number: \"300K\""},
      {" --temperatures 300 --scale 0", "--scale: must be a finite number greater than 0"},
      {" --temperatures 300 --cutoff inf", "--cutoff: must be a finite number greater than 0"},
      {" --temperatures 300 --plot k.pdf", "--plot: the file name must end in .png or .svg: k.pdf"},
      {" --temperatures 300 --tunnelling bell", "--tunnelling: bell not in {eckart,wigner,none}"},
      {" --temperatures 300 --qs quasi", "--qs: quasi not in {none,grimme,truhlar}"},
      {" --temperatures 300 --csv " + shell_quoted(DATA / "scan/ts.log"), ""},
      {"", "--temperatures is required"},
  };
  for (const Case& c : cases) {
    const ShellOutcome outcome = scan(pathway() + c.arguments + " --json " + shell_quoted(json));
    EXPECT_EQ(outcome.code, 2) << c.arguments << "\n" << outcome.out;
    if (!c.first_line.empty()) {
      EXPECT_EQ(outcome.out, "korvan-cli: " + c.first_line + "\n");
    }
    EXPECT_FALSE(fs::exists(json)) << c.arguments;
  }
}

TEST(ScanCommand, FailsAsARunFailsAndWithoutAThermochemistry) {
  const ShellOutcome no_reactant = scan(" --ts " + shell_quoted(DATA / "scan/ts.log") + " --temperatures 300");
  EXPECT_EQ(no_reactant.code, 1);
  EXPECT_EQ(no_reactant.out, "korvan-cli: Missing data: Please load at least one reactant (React-1 or React-2).\n");

  const ShellOutcome sums_only =
      scan(" --react1 " + shell_quoted(DATA / "window/reactant.log") + " --ts " + shell_quoted(DATA / "scan/ts.log") +
           " --prod1 " + shell_quoted(DATA / "scan/product.log") + " --temperatures 300");
  EXPECT_EQ(sums_only.code, 1);
  EXPECT_EQ(sums_only.out,
            "korvan-cli: Missing thermochemistry: React-1: missing the molecular mass, the rotational symmetry number "
            "and the rotational temperatures\n");
}

// As thermo: a table whose every temperature lacks a rate is a failed scan.
// A transition state 0.2 hartree lower than it was, below its reactant, has a
// negative barrier at every temperature.
TEST(ScanCommand, NoRateAtAnyTemperatureExitsOne) {
  const TempFolder folder("korvan-scan-cli");
  std::string ts = read_bytes(DATA / "scan/ts.log");
  for (const auto& [from, to] : {std::pair{"-590.0", "-590.2"}, std::pair{"-590.11", "-590.31"}})
    for (std::size_t at = 0; (at = ts.find(from, at)) != std::string::npos; at += 4)
      ts.replace(at, std::string_view(from).size(), to);
  const fs::path low = folder.write("low_ts.log", ts);
  const ShellOutcome none =
      scan(" --react1 " + shell_quoted(DATA / "scan/reactant.log") + " --ts " + shell_quoted(low) + " --prod1 " +
           shell_quoted(DATA / "scan/product.log") + " --temperatures 280,300");
  EXPECT_EQ(none.code, 1) << none.out;
  EXPECT_NE(none.out.find("Negative free-energy barrier"), std::string::npos) << none.out;
  EXPECT_EQ(scan(pathway() + " --temperatures 280,300").code, 0);
}

// As run says it: diffusion on a step of one reactant is not applied, and the
// table is the one without diffusion.
TEST(ScanCommand, DiffusionOnAOneReactantStepIsIgnoredWithANote) {
  const std::string options = pathway() + " --temperatures 300,310";
  const ShellOutcome plain = run_shell(std::string(KORVAN_CLI_PATH) + " scan" + options + " 2>&1");
  const ShellOutcome with = run_shell(std::string(KORVAN_CLI_PATH) + " scan" + options +
                                      " --diffusion --solvent Water --radius1 3.5 --distance 7 2>&1");
  ASSERT_EQ(plain.code, 0) << plain.out;
  EXPECT_EQ(with.code, 0) << with.out;
  EXPECT_EQ(with.out,
            "korvan-cli: Diffusion not applied: the step has one reactant: the diffusion limit is for the encounter of "
            "two reactants, so it is ignored and the rate constant is the unimolecular one (s\u207b\u00b9)\n" +
                plain.out);
}

// F- + CH3Cl in water: under the species' own thermochemistry the
// transition state lies below the separated reactants (ΔG‡ about −4 kcal/mol),
// so the rate is the encounter's, Smoluchowski's 4π R N_A (D1 + D2) with
// D = k_B T / (6π η r) (python3, radii 2 and 3 Å, distance 5 Å, water's
// 0.000891 Pa·s), with the negative-barrier warning, as a run gives it.
TEST(ScanCommand, WithoutABarrierTheRateIsTheDiffusionLimitAsInARun) {
  const std::string sn2 = " --react1 " + shell_quoted(DATA / "orca/sn2/fluoride.out") + " --react2 " +
                          shell_quoted(DATA / "orca/sn2/chloromethane.out") + " --ts " +
                          shell_quoted(DATA / "orca/orca4_ts.out") + " --prod1 " +
                          shell_quoted(DATA / "orca/sn2/fluoromethane.out") + " --prod2 " +
                          shell_quoted(DATA / "orca/sn2/chloride.out") +
                          " --diffusion --solvent Water --radius1 2 --radius2 3 --distance 5";
  const TempFolder folder("korvan-scan-no-barrier");
  const fs::path json = folder.path() / "k.json";
  const ShellOutcome outcome = scan(sn2 + " --temperatures 298.15,350 --json " + shell_quoted(json));
  ASSERT_EQ(outcome.code, 0) << outcome.out;
  EXPECT_NE(outcome.out.find("7.73e+09  Negative free-energy barrier: ΔG‡ is negative for this pathway."),
            std::string::npos)
      << outcome.out;
  const nlohmann::json rows = nlohmann::json::parse(read_bytes(json))["rows"];
  const std::pair<double, double> smoluchowski[] = {{298.15, 7.728385801229545e9}, {350.0, 9.072396546806444e9}};
  ASSERT_EQ(rows.size(), 2u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& [temperature, k_diff] = smoluchowski[i];
    SCOPED_TRACE(temperature);
    EXPECT_LT(rows[i]["Gact"].get<double>(), 0.0);
    EXPECT_NEAR(rows[i]["rate"].get<double>(), k_diff, k_diff * 1e-9);
    EXPECT_EQ(rows[i]["k_diff"], rows[i]["rate"]);
    EXPECT_TRUE(rows[i]["rate_tst"].is_null());
    EXPECT_TRUE(rows[i]["kappa"].is_null());

    const fs::path run_json = folder.path() / "run.json";
    const ShellOutcome run = run_shell(std::string(KORVAN_CLI_PATH) + " run" + sn2 + " --thermo korvan --temperature " +
                                       std::to_string(temperature) + " --json " + shell_quoted(run_json));
    ASSERT_EQ(run.code, 0) << run.out;
    EXPECT_EQ(nlohmann::json::parse(read_bytes(run_json))["rate"], rows[i]["rate"]);
  }
}

TEST(ScanCommand, SpeciesFromDifferentProgramsGetTheRunsNote) {
  const fs::path corpus = fs::path(KORVAN_CORPUS_DIR);
  const fs::path orca = corpus / "orca/rmg-arkane/Orca_opt_freq_test.log";
  const fs::path gaussian = corpus / "gaussian/goodvibes-examples";
  KORVAN_SKIP_WITHOUT_CORPUS(orca);
  KORVAN_SKIP_WITHOUT_CORPUS(gaussian / "HCN_triplet.out");
  // stderr alone: the table goes to /dev/null.
  // ORCA's water beside the Gaussian fixtures of the scan tests, which print
  // no geometry (a transition state of other atoms than the reactants' would
  // be refused before any note).
  const ShellOutcome outcome =
      run_shell("(" + std::string(KORVAN_CLI_PATH) + " scan --react1 " + shell_quoted(orca) + " --ts " +
                shell_quoted(DATA / "scan/ts.log") + " --prod1 " + shell_quoted(DATA / "scan/product.log") +
                " --temperatures 300 2>&1 >/dev/null)");
  EXPECT_EQ(outcome.code, 1);  // these species give no rate at 300 K
  // Each file its own program's treatment, and the note names them.
  EXPECT_EQ(outcome.out,
            "korvan-cli: Mixed programs: The species come from different programs (React-1: ORCA 4.2.0, Transition "
            "state: Gaussian, Product-1: Gaussian). Their vibrations are treated differently (React-1: grimme "
            "entropy (cutoff 100 cm⁻¹), Transition state: harmonic, Product-1: harmonic). Energies from different "
            "programs or methods are rarely comparable; the results use them as given.\n");
  // One treatment asked for every file: the note names the programs alone.
  const ShellOutcome harmonic =
      run_shell("(" + std::string(KORVAN_CLI_PATH) + " scan --react1 " + shell_quoted(orca) + " --ts " +
                shell_quoted(DATA / "scan/ts.log") + " --prod1 " + shell_quoted(DATA / "scan/product.log") +
                " --temperatures 300 --qs none 2>&1 >/dev/null)");
  EXPECT_EQ(harmonic.out,
            "korvan-cli: Mixed programs: The species come from different programs (React-1: ORCA 4.2.0, Transition "
            "state: Gaussian, Product-1: Gaussian). Energies from different programs or methods are rarely "
            "comparable; the results use them as given.\n");
}

// ln k_rev = ln A - Ea/(R T) by ordinary least squares in closed form, with
// CODATA 2018's R as the fits take it.
struct LineFit {
  double A, Ea, r2;
};
LineFit arrhenius_by_hand(const std::vector<double>& T, const std::vector<double>& k) {
  const double R = 8.314462618 / 4184.0;
  const double n = static_cast<double>(T.size());
  double mean_x = 0, mean_y = 0;
  for (std::size_t i = 0; i < T.size(); ++i) mean_x += 1 / T[i] / n, mean_y += std::log(k[i]) / n;
  double sxy = 0, sxx = 0, syy = 0;
  for (std::size_t i = 0; i < T.size(); ++i) {
    const double dx = 1 / T[i] - mean_x, dy = std::log(k[i]) - mean_y;
    sxy += dx * dy, sxx += dx * dx, syy += dy * dy;
  }
  const double slope = sxy / sxx;
  double residual = 0;
  for (std::size_t i = 0; i < T.size(); ++i) {
    const double fitted = mean_y + slope * (1 / T[i] - mean_x);
    residual += (std::log(k[i]) - fitted) * (std::log(k[i]) - fitted);
  }
  return {std::exp(mean_y - slope * mean_x), -slope * R, 1 - residual / syy};
}

TEST(ScanCommand, RowsGiveKAndTheReverseRateWhichIsFittedAndMoleculeUnitsDivideTheBimolecularOnes) {
  const fs::path corpus = fs::path(KORVAN_CORPUS_DIR) / "gaussian/goodvibes-examples/gconf_ee_boltz";
  KORVAN_SKIP_WITHOUT_CORPUS(corpus);
  const std::string aminoxylation = " --react1 " + shell_quoted(corpus / "aminox_cat_conf280_R.log") + " --react2 " +
                                    shell_quoted(corpus / "aminox_subs_conf713.log") + " --ts " +
                                    shell_quoted(corpus / "Aminoxylation_TS1_R.log") + " --prod1 " +
                                    shell_quoted(corpus / "aminox_cat_conf65_S.log") + " --prod2 " +
                                    shell_quoted(corpus / "aminox_subs_conf713.log") + " --temperatures 250:400:25";
  const TempFolder folder("korvan-scan-units");
  const fs::path molar_json = folder.path() / "molar.json", molecule_json = folder.path() / "molecule.json";
  const fs::path molecule_csv = folder.path() / "molecule.csv", molar_csv = folder.path() / "molar.csv";
  const ShellOutcome molar =
      scan(aminoxylation + " --json " + shell_quoted(molar_json) + " --csv " + shell_quoted(molar_csv));
  ASSERT_EQ(molar.code, 0) << molar.out;
  const ShellOutcome molecule = scan(aminoxylation + " --units molecule --json " + shell_quoted(molecule_json) +
                                     " --csv " + shell_quoted(molecule_csv));
  ASSERT_EQ(molecule.code, 0) << molecule.out;
  const nlohmann::json by_mol = nlohmann::json::parse(read_bytes(molar_json));
  const nlohmann::json by_molecule = nlohmann::json::parse(read_bytes(molecule_json));

  // K = exp(-ΔG/RT) with the run's R, 0.001987; two reactants to two
  // products: no units. k_rev = k/K.
  std::vector<double> temperatures, reverse;
  for (const auto& row : by_mol["rows"]) {
    const double T = row["temperature"], K = std::exp(-row["Greact"].get<double>() / (0.001987 * T));
    EXPECT_NEAR(row["equilibrium_constant"].get<double>(), K, K * 1e-12) << T;
    EXPECT_NEAR(row["reverse_rate"].get<double>(), row["rate"].get<double>() / K,
                row["rate"].get<double>() / K * 1e-12);
    temperatures.push_back(T);
    reverse.push_back(row["reverse_rate"]);
  }
  EXPECT_EQ(by_mol["equilibrium_constant_units"], "1");
  EXPECT_EQ(by_mol["reverse_rate_units"], "M⁻¹ s⁻¹");
  const LineFit expected = arrhenius_by_hand(temperatures, reverse);
  const nlohmann::json& fit = by_mol["reverse_arrhenius"];
  EXPECT_NEAR(fit["A"].get<double>(), expected.A, expected.A * 1e-9);
  EXPECT_NEAR(fit["Ea"].get<double>(), expected.Ea, 1e-9);
  EXPECT_NEAR(fit["r2"].get<double>(), expected.r2, 1e-12);
  EXPECT_TRUE(fit["max_rel_dev"].is_number());
  EXPECT_TRUE(fit["reason"].is_null());

  // cm3 molecule-1 s-1: every bimolecular k and each fit's A over
  // 6.02214076e20; Ea, ΔG‡ and the Eyring fit unchanged.
  constexpr double PER_MOLAR = 6.02214076e20;
  EXPECT_EQ(by_molecule["rate_units"], "cm³ molecule⁻¹ s⁻¹");
  EXPECT_EQ(by_molecule["reverse_rate_units"], "cm³ molecule⁻¹ s⁻¹");
  for (std::size_t i = 0; i < by_mol["rows"].size(); ++i) {
    const auto &row = by_mol["rows"][i], &converted = by_molecule["rows"][i];
    for (const char* key : {"rate", "rate_tst", "reverse_rate"})
      EXPECT_NEAR(converted[key].get<double>(), row[key].get<double>() / PER_MOLAR,
                  row[key].get<double>() / PER_MOLAR * 1e-12)
          << key;
    EXPECT_EQ(converted["Gact"], row["Gact"]);
    EXPECT_EQ(converted["equilibrium_constant"], row["equilibrium_constant"]);
  }
  for (const char* name : {"arrhenius", "modified_arrhenius", "reverse_arrhenius"}) {
    const double A = by_mol[name]["A"];
    EXPECT_NEAR(by_molecule[name]["A"].get<double>(), A / PER_MOLAR, A / PER_MOLAR * 1e-12) << name;
    EXPECT_EQ(by_molecule[name]["Ea"], by_mol[name]["Ea"]) << name;
  }
  EXPECT_EQ(by_molecule["eyring"], by_mol["eyring"]);
  EXPECT_NE(molecule.out.find("  k (cm³ molecule⁻¹ s⁻¹)\n"), std::string::npos) << molecule.out;
  EXPECT_NE(molecule.out.find(" cm³ molecule⁻¹ s⁻¹, Ea = "), std::string::npos) << molecule.out;
  EXPECT_NE(molar.out.find("  k (M⁻¹ s⁻¹)\n"), std::string::npos) << molar.out;
  // The CSV's columns stay; its numbers are in the chosen units.
  const std::string csv = read_bytes(molecule_csv);
  EXPECT_EQ(csv.substr(0, csv.find('\n')), read_bytes(molar_csv).substr(0, csv.find('\n')));
  const std::string first = csv.substr(csv.find('\n') + 1);
  const double rate = std::stod(first.substr(
      [&] {
        std::size_t at = 0;
        for (int comma = 0; comma < 4; ++comma) at = first.find(',', at) + 1;
        return at;
      }(),
      std::string::npos));
  EXPECT_NEAR(rate, by_molecule["rows"][0]["rate"].get<double>(), rate * 1e-15);
}

TEST(TemperatureMismatchNote, RunAndBatchNameEachSpeciesTemperatureOnStderr) {
  const std::string note =
      "Temperature mismatch: the species were computed at different temperatures (React-1 310 K, Transition state "
      "298.15 K, Product-1 298.15 K); the run uses Product-1's, 298.15 K\n";
  const ShellOutcome run = run_shell(
      std::string(KORVAN_CLI_PATH) + " run --react1 " + shell_quoted(DATA / "window/second-reactant.log") + " --ts " +
      shell_quoted(DATA / "window/ts.log") + " --prod1 " + shell_quoted(DATA / "window/product.log"));
  EXPECT_EQ(run.code, 0);
  EXPECT_NE(run.out.find("korvan-cli: " + note), std::string::npos) << run.out;

  const TempFolder folder("korvan-scan-cli");
  const fs::path table = folder.write(
      "pathways.csv", "title,react1,ts,prod1\nmixed," + (DATA / "window/second-reactant.log").string() + "," +
                          (DATA / "window/ts.log").string() + "," + (DATA / "window/product.log").string() + "\n");
  const fs::path summary = folder.path() / "summary.csv";
  const ShellOutcome batch =
      run_shell(std::string(KORVAN_CLI_PATH) + " batch " + shell_quoted(table) + " --csv " + shell_quoted(summary));
  EXPECT_NE(batch.out.find("korvan-cli: row 1 (mixed): " + note), std::string::npos) << batch.out;
  // The row's status is the run's own: a negative barrier warns.
  EXPECT_NE(read_bytes(summary).find("\"mixed\",warning,"), std::string::npos) << read_bytes(summary);
}

}  // namespace

// The made-up electron transfer of tests/data/transfer (make_fixtures.py)
// over three temperatures. Expected: each species' G evaluated at T by
// python3 with the fixtures' own formulas (rigid rotor, harmonic
// oscillator, CODATA 2018), ΔG° = 627.5095 ΔG (two molecules each side, no
// 1 M term), λ = ΔE − ΔG° with ΔE from the SCF energies of the verticals and
// the reactants, ΔG‡ = (λ + ΔG°)² / 4λ and k = (k_B T / h) exp(−ΔG‡ / RT).
std::string transfer_species() {
  return " --kind electron-transfer --react1 " + shell_quoted(DATA / "transfer/react1.log") + " --react2 " +
         shell_quoted(DATA / "transfer/react2.log") + " --prod1 " + shell_quoted(DATA / "transfer/prod1.log") +
         " --prod2 " + shell_quoted(DATA / "transfer/prod2.log");
}

TEST(ScanCommand, ElectronTransferGivesMarcusRatesAtEachTemperatureAndTheirFits) {
  const TempFolder folder("korvan-scan-cli");
  const fs::path json = folder.path() / "k.json";
  const ShellOutcome outcome = scan(
      transfer_species() + " --vertical1 " + shell_quoted(DATA / "transfer/vertical1.log") + " --vertical2 " +
      shell_quoted(DATA / "transfer/vertical2.log") + " --temperatures 250,298.15,350 --json " + shell_quoted(json));
  ASSERT_EQ(outcome.code, 0) << outcome.out;
  // Gaussian files' own treatment: harmonic.
  EXPECT_EQ(outcome.out.rfind("Electron-transfer scan (Marcus): Title\nThermochemistry: frequencies scaled by 1; "
                              "quasi-harmonic entropy: none, enthalpy: none\n",
                              0),
            0u)
      << outcome.out;
  EXPECT_NE(outcome.out.find("T (K)  ΔG° (kcal/mol)  λ (kcal/mol)  ΔG‡ (kcal/mol)  k (M⁻¹ s⁻¹)\n"), std::string::npos)
      << outcome.out;
  EXPECT_NE(outcome.out.find("298.15          -19.86         32.33            1.20     8.16e+11\n"), std::string::npos)
      << outcome.out;

  struct Row {
    double temperature, delta_g, lambda, activation, rate;
  };
  const Row expected[] = {
      {250.0, -19.998475071232622, 32.470853893239315, 1.1976912740815688, 467484556773.98047},
      {298.15, -19.857321475803293, 32.329700297809985, 1.2029204728676275, 815671412461.3877},
      {350.0, -19.702323072311255, 32.17470189431795, 1.208715421751219, 1282786880363.43},
  };
  const nlohmann::json document = nlohmann::json::parse(read_bytes(json));
  EXPECT_EQ(document["kind"], "electron-transfer");
  EXPECT_TRUE(document["tunnelling"].is_null());
  EXPECT_EQ(document["rate_units"], "M⁻¹ s⁻¹");
  ASSERT_EQ(document["rows"].size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const nlohmann::json& row = document["rows"][i];
    SCOPED_TRACE(expected[i].temperature);
    EXPECT_FALSE(row.contains("kappa"));
    EXPECT_NEAR(row["Greact"].get<double>(), expected[i].delta_g, 1e-8);
    EXPECT_NEAR(row["lambda"].get<double>(), expected[i].lambda, 1e-8);
    EXPECT_NEAR(row["Gact"].get<double>(), expected[i].activation, 1e-8);
    EXPECT_NEAR(row["rate"].get<double>(), expected[i].rate, 1e-8 * expected[i].rate);
    EXPECT_TRUE(row["k_diff"].is_null());
    // A + B -> A+ + B-: K = exp(-ΔG°/RT) without units, the back transfer k/K.
    const double K = std::exp(-expected[i].delta_g / (0.001987 * expected[i].temperature));
    EXPECT_NEAR(row["equilibrium_constant"].get<double>(), K, 1e-7 * K);
    EXPECT_NEAR(row["reverse_rate"].get<double>(), expected[i].rate / K, 1e-7 * expected[i].rate / K);
  }
  EXPECT_EQ(document["equilibrium_constant_units"], "1");
  EXPECT_EQ(document["reverse_rate_units"], "M⁻¹ s⁻¹");
  EXPECT_TRUE(document["reverse_arrhenius"]["reason"].is_null());
  // Three points: every fit is there, and the Arrhenius one passes through
  // the two ends' rates closely.
  for (const char* fit : {"arrhenius", "modified_arrhenius", "eyring"})
    EXPECT_TRUE(document[fit]["reason"].is_null()) << fit;
  EXPECT_GT(document["arrhenius"]["r2"].get<double>(), 0.999);
}

TEST(ScanCommand, ElectronTransferWithAGivenLambdaIsLimitedByDiffusionAtEachTemperature) {
  const TempFolder folder("korvan-scan-cli");
  const fs::path json = folder.path() / "k.json";
  const ShellOutcome outcome = scan(transfer_species() +
                                    " --lambda 60 --diffusion --solvent Water --radius1 3 --radius2 3 --distance 6 "
                                    "--temperatures 250,350 --json " +
                                    shell_quoted(json));
  ASSERT_EQ(outcome.code, 0) << outcome.out;
  EXPECT_NE(outcome.out.find("λ as given\nDiffusion: viscosity held at 0.000891 Pa·s (Water) over the whole range\n"),
            std::string::npos)
      << outcome.out;
  // k_SET = (k_B T / h) exp(−(60 + ΔG°)² / (240 R T)), ΔG° as above.
  const double rate_set[] = {7734705.624261747, 434446118.0860296};
  const nlohmann::json rows = nlohmann::json::parse(read_bytes(json))["rows"];
  ASSERT_EQ(rows.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_NEAR(rows[i]["lambda"].get<double>(), 60.0, 1e-12);
    EXPECT_NEAR(rows[i]["rate_tst"].get<double>(), rate_set[i], 1e-8 * rate_set[i]);
    // Collins and Kimball: 1/k = 1/k_SET + 1/k_diff.
    const double k_diff = rows[i]["k_diff"];
    EXPECT_NEAR(rows[i]["rate"].get<double>(), 1.0 / (1.0 / rate_set[i] + 1.0 / k_diff), 1e-8 * rate_set[i]);
  }
}

// The printed "Final Gibbs free energy" of an ORCA output, Hartree.
double printed_free_energy(const fs::path& file) {
  const std::string text = read_bytes(file);
  const std::string label = "Final Gibbs free energy         ...";
  const std::size_t at = text.rfind(label);
  return at == std::string::npos ? NAN : std::stod(text.substr(at + label.size()));
}

// Divinylbenzene from ORCA 5 and 6 as the four species of a transfer: each
// file's G holds Grimme's quasi-RRHO entropy at 100 cm-1, so by default the
// scan at the files' temperature gives the ΔG° of the printed G, as
// `transfer` does, and --qs none the harmonic one, which differs.
TEST(ScanCommand, ElectronTransferOfOrcaFilesReproducesThePrintedFreeEnergies) {
  const fs::path corpus = fs::path(KORVAN_CORPUS_DIR) / "orca/cclib-data";
  KORVAN_SKIP_WITHOUT_CORPUS(corpus);
  const std::array<fs::path, 4> files = {corpus / "basicORCA6.0/dvb_ir.out", corpus / "basicORCA5.0/dvb_ir.out",
                                         corpus / "basicORCA5.0/dvb_raman.out", corpus / "basicORCA6.0/dvb_raman.out"};
  const std::string species = " --react1 " + shell_quoted(files[0]) + " --react2 " + shell_quoted(files[1]) +
                              " --prod1 " + shell_quoted(files[2]) + " --prod2 " + shell_quoted(files[3]) +
                              " --lambda 40";
  // Two molecules each side: no 1 M term.
  const double printed = 627.5095 * (printed_free_energy(files[2]) + printed_free_energy(files[3]) -
                                     printed_free_energy(files[0]) - printed_free_energy(files[1]));
  ASSERT_TRUE(std::isfinite(printed));

  const TempFolder folder("korvan-scan-cli");
  const fs::path json = folder.path() / "k.json", transferred = folder.path() / "t.json";
  const ShellOutcome own =
      scan(" --kind electron-transfer" + species + " --temperatures 298.15 --json " + shell_quoted(json));
  ASSERT_EQ(own.code, 0) << own.out;
  EXPECT_NE(own.out.find("Thermochemistry: frequencies scaled by 1; quasi-harmonic entropy: grimme, enthalpy: none "
                         "(cutoff 100 cm⁻¹)\n"),
            std::string::npos)
      << own.out;
  const double scanned = nlohmann::json::parse(read_bytes(json))["rows"][0]["Greact"];
  EXPECT_NEAR(scanned, printed, 0.003);
  // `transfer` with the printed G, and with its thermochemistry evaluated at that temperature.
  for (const char* temperature : {"", " --temperature 298.15"}) {
    const ShellOutcome step = run_shell(std::string(KORVAN_CLI_PATH) + " transfer" + species + temperature +
                                        " --json " + shell_quoted(transferred));
    ASSERT_EQ(step.code, 0) << step.out;
    EXPECT_NEAR(nlohmann::json::parse(read_bytes(transferred))["delta_g"].get<double>(), printed, 0.003) << temperature;
  }

  const ShellOutcome harmonic =
      scan(" --kind electron-transfer" + species + " --temperatures 298.15 --qs none --json " + shell_quoted(json));
  ASSERT_EQ(harmonic.code, 0) << harmonic.out;
  EXPECT_NE(harmonic.out.find("Thermochemistry: frequencies scaled by 1; quasi-harmonic entropy: none, enthalpy: "
                              "none\n"),
            std::string::npos)
      << harmonic.out;
  EXPECT_GT(std::abs(nlohmann::json::parse(read_bytes(json))["rows"][0]["Greact"].get<double>() - printed), 0.1);

  // A Gaussian species among them: the conditions name each file's own treatment.
  const ShellOutcome mixed =
      scan(" --kind electron-transfer --react1 " + shell_quoted(DATA / "transfer/react1.log") + " --react2 " +
           shell_quoted(files[1]) + " --prod1 " + shell_quoted(files[2]) + " --prod2 " + shell_quoted(files[3]) +
           " --lambda 40 --temperatures 298.15 2>/dev/null");
  EXPECT_NE(mixed.out.find("Thermochemistry: frequencies scaled by 1; each file's own treatment: React-1: harmonic, "
                           "React-2: grimme entropy (cutoff 100 cm⁻¹), Product-1: grimme entropy (cutoff 100 cm⁻¹), "
                           "Product-2: grimme entropy (cutoff 100 cm⁻¹)\n"),
            std::string::npos)
      << mixed.out;
}

TEST(ScanCommand, OptionsThatDoNotFitTheKindAreUsageErrors) {
  const std::string lambda = " --lambda 20 --temperatures 300";
  struct Case {
    std::string arguments;
    std::string line;
  };
  const Case cases[] = {
      {transfer_species() + " --ts " + shell_quoted(DATA / "scan/ts.log") + lambda,
       "--ts: an electron transfer has no transition state"},
      {transfer_species() + " --tunnelling wigner" + lambda, "--tunnelling: not taken by --kind electron-transfer"},
      {transfer_species() + " --cage" + lambda, "--cage: not taken by --kind electron-transfer"},
      {transfer_species() + " --temperatures 300", "give --vertical1 and --vertical2, or --lambda"},
      {transfer_species() + " --vertical1 " + shell_quoted(DATA / "transfer/vertical1.log") + lambda,
       "--vertical1 needs --vertical2"},
      {" --kind electron-transfer --react1 " + shell_quoted(DATA / "transfer/react1.log") + lambda,
       "--react2 is required with --kind electron-transfer"},
      {pathway() + lambda, "--lambda: only with --kind electron-transfer"},
      {" --react1 " + shell_quoted(DATA / "scan/reactant.log") + " --temperatures 300", "--ts is required"},
      {pathway() + " --kind marcus --temperatures 300", "--kind: marcus not in {tst,electron-transfer}"},
  };
  for (const Case& c : cases) {
    const ShellOutcome outcome = scan(c.arguments);
    EXPECT_EQ(outcome.code, 2) << c.arguments << "\n" << outcome.out;
    EXPECT_EQ(outcome.out, "korvan-cli: " + c.line + "\n") << c.arguments;
  }
}
