// `korvan-cli run --json FILE`: the keys, and numbers checked against the
// corpus files' printed sums evaluated by hand (python3) with the method's
// constants: 627.5095 kcal/mol per Hartree, R = 0.001987 kcal/(mol K),
// k_B/h = 2.08e10 s^-1 K^-1, 0.08206 L atm/(mol K), and for the diffusion
// limit CODATA k_B and N_A with water's 0.000891 Pa s.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/run_command.h"
#include "support/corpus.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace korvan {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

const fs::path CORPUS = fs::path(KORVAN_CORPUS_DIR) / "gaussian" / "goodvibes-examples";
const fs::path DATA = fs::path(KORVAN_TEST_DATA_DIR) / "run";

struct Written {
  int code;
  std::string err;
  json document;
};

Written run_with_json(RunOptions options) {
  const testing_support::TempFolder folder;
  options.json = (folder.path() / "run.json").string();
  std::ostringstream out, err;
  const int code = execute_run(options, out, err);
  json document;
  if (fs::exists(options.json)) document = json::parse(testing_support::read_bytes(options.json));
  return {code, err.str(), document};
}

void expect_close(const json& value, double expected, const char* key) {
  ASSERT_TRUE(value.is_number()) << key << ": " << value;
  EXPECT_NEAR(value.get<double>(), expected, std::abs(expected) * 1e-9) << key;
}

TEST(RunJson, HasTheKeysInOrderAndOneReactantsNumbersUnrounded) {
  KORVAN_SKIP_WITHOUT_CORPUS(CORPUS);
  RunOptions options;
  options.files[0] = (CORPUS / "HCN_singlet.out").string();
  options.files[2] = (CORPUS / "HCN_triplet.out").string();
  options.files[3] = (CORPUS / "HCN_singlet.out").string();
  const Written written = run_with_json(options);
  ASSERT_EQ(written.code, 0) << written.err;
  const json& run = written.document;
  std::vector<std::string> keys;
  for (const auto& item : run.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"title",
                                            "inputs",
                                            "options",
                                            "delta_g",
                                            "delta_g_act",
                                            "delta_g_act_cage",
                                            "delta_h_act",
                                            "delta_zpe_act",
                                            "kappa",
                                            "rate",
                                            "units",
                                            "rate_tst",
                                            "k_diff",
                                            "warnings",
                                            "reason",
                                            "conformers",
                                            "symmetry_numbers",
                                            "equilibrium_constant",
                                            "equilibrium_constant_units",
                                            "reverse_rate",
                                            "reverse_rate_units"}));
  EXPECT_EQ(run["title"], "Title");
  EXPECT_EQ(run["inputs"]["ts"], (json{{"file", options.files[2]}, {"job", 1}}));
  EXPECT_TRUE(run["inputs"]["react2"].is_null());
  EXPECT_TRUE(run["inputs"]["prod2"].is_null());
  EXPECT_EQ(run["options"]["degeneracy"], 1.0);
  EXPECT_EQ(run["options"]["cage"], false);
  // G, H and E+ZPE as the files print them: singlet -93.362269, -93.339373,
  // -93.342874; triplet -93.161850, -93.137780, -93.141220.
  expect_close(run["delta_g"], 0.0, "delta_g");
  expect_close(run["delta_g_act"], 125.7648264805, "delta_g_act");
  expect_close(run["delta_h_act"], 126.5015226335, "delta_h_act");
  expect_close(run["delta_zpe_act"], 126.5398007130, "delta_zpe_act");
  EXPECT_TRUE(run["delta_g_act_cage"].is_null());
  // Eyring: k = kappa 2.08e10 T exp(-dG/RT) = kappa 3.951519229352e-80 s^-1 at 298.15 K.
  expect_close(run["rate"], run["kappa"].get<double>() * 3.951519229352117e-80, "rate");
  EXPECT_EQ(run["rate_tst"], run["rate"]);
  EXPECT_EQ(run["units"], "s-1");
  EXPECT_TRUE(run["k_diff"].is_null());
  EXPECT_EQ(run["warnings"], json::array());
  EXPECT_TRUE(run["reason"].is_null());
}

TEST(RunJson, TwoReactantsWithCageAndDiffusionGiveBothBarriersAndTheLimit) {
  KORVAN_SKIP_WITHOUT_CORPUS(CORPUS);
  const fs::path folder = CORPUS / "gconf_ee_boltz";
  RunOptions options;
  options.files = {(folder / "aminox_cat_conf280_R.log").string(), (folder / "aminox_subs_conf713.log").string(),
                   (folder / "Aminoxylation_TS1_R.log").string(), (folder / "aminox_cat_conf65_S.log").string(),
                   (folder / "aminox_subs_conf713.log").string()};
  options.cage = options.diffusion = true;
  options.solvent = "Water";
  options.radius_1 = "4.5";
  options.radius_2 = "3.5";
  options.distance = "8";
  const Written written = run_with_json(options);
  ASSERT_EQ(written.code, 0) << written.err;
  const json& run = written.document;
  // dG‡ = -RT ln(0.08206 T) + 627.5095 (G_TS - G_R1 - G_R2); the cage takes RT (ln 200 - 1) off.
  expect_close(run["delta_g_act"], 16.988863125154325, "delta_g_act");
  expect_close(run["delta_g_act_cage"], 14.442436542678603, "delta_g_act_cage");
  expect_close(run["delta_h_act"], 3.7023060500337293, "delta_h_act");
  expect_close(run["delta_zpe_act"], 4.422686955998432, "delta_zpe_act");
  expect_close(run["rate_tst"], run["kappa"].get<double>() * 160.33577888673562, "rate_tst");
  // Smoluchowski with Stokes-Einstein: 4000 pi (D_A + D_B) R N_A.
  expect_close(run["k_diff"], 7537016248.056242, "k_diff");
  const double k_tst = run["rate_tst"].get<double>(), k_diff = run["k_diff"].get<double>();
  expect_close(run["rate"], k_diff * k_tst / (k_diff + k_tst), "rate");
  EXPECT_EQ(run["units"], "M-1 s-1");
  EXPECT_EQ(run["options"]["solvent"], "Water");
  EXPECT_EQ(run["options"]["radius1"], 4.5);
  EXPECT_TRUE(run["options"]["viscosity"].is_null());
  EXPECT_EQ(run["rate"].dump().find("e+02"), std::string::npos) << "unrounded, not as the panel prints it";
}

TEST(RunJson, ARunWithoutARateSaysWhy) {
  RunOptions failed;
  failed.files[0] = (DATA / "minimum.log").string();
  failed.files[2] = (DATA / "ts_two_jobs.log").string();
  failed.files[3] = (DATA / "product.log").string();
  failed.jobs[2] = JobNumber{"1"};
  const Written written = run_with_json(failed);
  EXPECT_EQ(written.code, 1);
  EXPECT_EQ(written.document["reason"],
            "Thermo missing: Transition state: missing/invalid thermochemical data (G, ZPE, H or T).");
  for (const char* key : {"delta_g", "delta_g_act", "kappa", "rate", "units", "rate_tst", "equilibrium_constant",
                          "equilibrium_constant_units", "reverse_rate", "reverse_rate_units"})
    EXPECT_TRUE(written.document[key].is_null()) << key;
  EXPECT_EQ(written.document["inputs"]["react1"]["job"], 1);
  EXPECT_EQ(written.document["inputs"]["ts"], (json{{"file", failed.files[2]}, {"job", nullptr}}));  // its failure

  // A transition state below its reactant (fixtures that print no geometry:
  // one of other atoms than the reactant's would be a Run error).
  const fs::path folder = fs::path(KORVAN_TEST_DATA_DIR) / "window";
  RunOptions negative;
  negative.files[0] = (folder / "reactant.log").string();
  negative.files[2] = (folder / "low-ts.log").string();
  negative.files[3] = (folder / "product.log").string();
  const Written barrier = run_with_json(negative);
  EXPECT_EQ(barrier.code, 0) << barrier.err;
  EXPECT_TRUE(barrier.document["rate"].is_null());
  ASSERT_TRUE(barrier.document["reason"].is_string());
  EXPECT_EQ(barrier.document["reason"].get<std::string>().rfind("Negative free-energy barrier: ", 0), 0u);
  EXPECT_EQ(barrier.document["warnings"].front(), barrier.document["reason"]);
  EXPECT_LT(barrier.document["delta_g_act"].get<double>(), 0.0);
}

TEST(RunJson, OptionsNameEveryChoiceOfTheRunAndTheSymmetryNumbersUsed) {
  KORVAN_SKIP_WITHOUT_CORPUS(CORPUS);
  RunOptions options;
  options.files[0] = (CORPUS / "HCN_singlet.out").string();
  options.files[2] = (CORPUS / "HCN_triplet.out").string();
  options.files[3] = (CORPUS / "HCN_singlet.out").string();
  const Written defaults = run_with_json(options);
  ASSERT_EQ(defaults.code, 0) << defaults.err;
  const json& plain = defaults.document["options"];
  EXPECT_EQ(plain["symmetry"], "file");
  EXPECT_EQ(plain["spin_orbit"], false);
  EXPECT_EQ(plain["thermo"], "file");
  for (const char* key : {"temperature", "scale", "qs", "qh", "cutoff"}) EXPECT_TRUE(plain[key].is_null()) << key;
  EXPECT_EQ(plain["units"], "molar");
  for (const char* role : {"react1", "react2", "ts", "prod1", "prod2"}) {
    EXPECT_TRUE(plain[std::string(role) + "_sigma"].is_null()) << role;
    EXPECT_TRUE(plain[std::string(role) + "_levels"].is_null()) << role;
  }
  // HCN is linear without a centre of inversion: C∞v, σ = 1, as the files print it.
  EXPECT_EQ(defaults.document["symmetry_numbers"]["ts"],
            (json{{"file", 1}, {"point_group", "Cinfv"}, {"geometry", 1}, {"used", 1}}));
  EXPECT_TRUE(defaults.document["symmetry_numbers"]["react2"].is_null());

  options.symmetry = "geometry";
  options.sigmas[2] = 3;
  options.spin_orbit = true;
  options.levels[0] = std::vector<ElectronicLevel>{{2, 0}, {2, 139.2}};
  options.thermo = "korvan";
  options.temperature = 310.0;
  options.treatment.qs = "grimme";
  options.treatment.cutoff = 150.0;
  const Written chosen = run_with_json(options);
  ASSERT_EQ(chosen.code, 0) << chosen.err;
  const json& given = chosen.document["options"];
  EXPECT_EQ(given["symmetry"], "geometry");
  EXPECT_EQ(given["ts_sigma"], 3);
  EXPECT_TRUE(given["react1_sigma"].is_null());
  EXPECT_EQ(given["spin_orbit"], true);
  EXPECT_EQ(given["react1_levels"], (json::parse(R"([{"degeneracy": 2.0, "energy": 0.0},
                                                     {"degeneracy": 2.0, "energy": 139.2}])")));
  EXPECT_TRUE(given["prod1_levels"].is_null());
  EXPECT_EQ(given["thermo"], "korvan");
  EXPECT_EQ(given["temperature"], 310.0);
  EXPECT_EQ(given["qs"], "grimme");
  EXPECT_EQ(given["cutoff"], 150.0);
  EXPECT_TRUE(given["scale"].is_null());  // each file's own
  EXPECT_EQ(chosen.document["symmetry_numbers"]["ts"]["used"], 3);
  EXPECT_EQ(chosen.document["symmetry_numbers"]["ts"]["file"], 1);
}

// K = exp(-ΔG/RT) from the printed G by hand (python3), ΔG = 627.5095 ΔG_printed
// + RT ln(0.08206 T)^Δn with R = 0.001987 kcal/(mol K) at 298.15 K, and
// k_rev = k/K; molecule units take 1 M = 6.02214076e20 molecule cm^-3.
struct EquilibriumCase {
  const char* name;
  std::array<fs::path, ROLE_COUNT> files;
  double K;  // molar units
  const char* K_units;
  const char* rate_units;
  const char* reverse_units;
  double K_molecule;
  const char* K_units_molecule;
  const char* rate_units_molecule;
  const char* reverse_units_molecule;
  double rate_factor_molecule;  // k in molecule units over k in molar
  double reverse_factor_molecule;
};

TEST(RunJson, EquilibriumConstantAndReverseRateInBothUnits) {
  KORVAN_SKIP_WITHOUT_CORPUS(CORPUS);
  const fs::path aminox = CORPUS / "gconf_ee_boltz";
  const fs::path fixtures = fs::path(KORVAN_TEST_DATA_DIR) / "equilibrium";
  constexpr double PER_MOLAR = 6.02214076e20;
  const EquilibriumCase cases[] = {
      // G: cat280 -517.707700, subs -361.467939, cat65 -517.707486: ΔG = +0.134287 kcal/mol.
      {"aminoxylation, two reactants to two products",
       {aminox / "aminox_cat_conf280_R.log", aminox / "aminox_subs_conf713.log", aminox / "Aminoxylation_TS1_R.log",
        aminox / "aminox_cat_conf65_S.log", aminox / "aminox_subs_conf713.log"},
       0.7971807501204138,
       "1",
       "M-1 s-1",
       "M-1 s-1",
       0.7971807501204138,
       "1",
       "cm3 molecule-1 s-1",
       "cm3 molecule-1 s-1",
       1 / PER_MOLAR,
       1 / PER_MOLAR},
      // A + B -> AB: ΔG = 627.5095 (-90.045 + 50.010 + 40.020) - RT ln(24.466) = -11.306795 kcal/mol.
      {"association",
       {fixtures / "a.log", fixtures / "b.log", fixtures / "ts.log", fixtures / "ab.log", fs::path()},
       194442148.2027605,
       "M-1",
       "M-1 s-1",
       "s-1",
       3.228787833958907e-13,
       "cm3 molecule-1",
       "cm3 molecule-1 s-1",
       "s-1",
       1 / PER_MOLAR,
       1.0},
      {"dissociation",
       {fixtures / "ab.log", fs::path(), fixtures / "ts.log", fixtures / "a.log", fixtures / "b.log"},
       5.1429178768238026e-09,
       "M",
       "s-1",
       "M-1 s-1",
       3097137537135.328,
       "molecule cm-3",
       "s-1",
       "cm3 molecule-1 s-1",
       1.0,
       1 / PER_MOLAR},
  };
  std::map<std::string, json> molar_runs;
  for (const EquilibriumCase& c : cases) {
    SCOPED_TRACE(c.name);
    RunOptions options;
    for (std::size_t i = 0; i < ROLE_COUNT; ++i) options.files[i] = c.files[i].string();
    const Written molar = run_with_json(options);
    ASSERT_EQ(molar.code, 0) << molar.err;
    const json& run = molar.document;
    EXPECT_EQ(run["options"]["units"], "molar");
    expect_close(run["equilibrium_constant"], c.K, "equilibrium_constant");
    EXPECT_EQ(run["equilibrium_constant_units"], c.K_units);
    EXPECT_EQ(run["units"], c.rate_units);
    expect_close(run["reverse_rate"], run["rate"].get<double>() / c.K, "reverse_rate");
    EXPECT_EQ(run["reverse_rate_units"], c.reverse_units);
    molar_runs[c.name] = run;

    options.units = "molecule";
    const Written molecule = run_with_json(options);
    ASSERT_EQ(molecule.code, 0) << molecule.err;
    const json& per_molecule = molecule.document;
    EXPECT_EQ(per_molecule["options"]["units"], "molecule");
    expect_close(per_molecule["equilibrium_constant"], c.K_molecule, "equilibrium_constant");
    EXPECT_EQ(per_molecule["equilibrium_constant_units"], c.K_units_molecule);
    EXPECT_EQ(per_molecule["units"], c.rate_units_molecule);
    EXPECT_EQ(per_molecule["reverse_rate_units"], c.reverse_units_molecule);
    for (const char* key : {"rate", "rate_tst"})
      expect_close(per_molecule[key], run[key].get<double>() * c.rate_factor_molecule, key);
    expect_close(per_molecule["reverse_rate"], run["reverse_rate"].get<double>() * c.reverse_factor_molecule,
                 "reverse_rate");
    EXPECT_EQ(per_molecule["delta_g"], run["delta_g"]);
  }
  // Detailed balance: the dissociation run backwards through the same
  // transition state is the association, κ being the same both ways.
  const json& association = molar_runs["association"];
  const json& dissociation = molar_runs["dissociation"];
  expect_close(dissociation["kappa"], association["kappa"].get<double>(), "kappa");
  expect_close(dissociation["reverse_rate"], association["rate"].get<double>(), "reverse_rate");
  expect_close(association["reverse_rate"], dissociation["rate"].get<double>(), "reverse_rate");
}

}  // namespace
}  // namespace korvan
