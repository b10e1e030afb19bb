// A run with Korvan's own thermochemistry against a temperature scan at the
// same temperature, and against the files' printed sums at their own, on
// real pathways from the shared corpus and the project's ORCA fixtures.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "core/reading/read_output.h"
#include "core/scan/temperature_scan.h"
#include "support/corpus.h"

namespace korvan {
namespace {

namespace fs = std::filesystem;

const fs::path GAUSSIAN = fs::path(KORVAN_CORPUS_DIR) / "gaussian" / "goodvibes-examples";
const fs::path ORCA = fs::path(KORVAN_TEST_DATA_DIR) / "orca";

std::shared_ptr<const Estructura> last_job(const fs::path& file) {
  if (file.empty()) return nullptr;
  return read_output(file.string()).structures.back();
}

struct Pathway {
  const char* name;
  std::array<fs::path, ROLE_COUNT> files;
  bool cage = false;
  bool diffusion = false;
};

const fs::path CONFORMERS = GAUSSIAN / "gconf_ee_boltz";
const Pathway AMINOXYLATION = {"aminoxylation, two reactants and two products",
                               {CONFORMERS / "aminox_cat_conf65_S.log", CONFORMERS / "aminox_subs_conf713.log",
                                CONFORMERS / "Aminoxylation_TS2_S.log", CONFORMERS / "aminox_cat_conf280_R.log",
                                CONFORMERS / "aminox_subs_conf713.log"}};
const Pathway AMINOXYLATION_IN_WATER = {"aminoxylation with cage and diffusion", AMINOXYLATION.files, true, true};
const Pathway HCN = {
    "HCN -> HNC, one reactant",
    {GAUSSIAN / "HCN_singlet.out", "", GAUSSIAN / "HCN_triplet.out", GAUSSIAN / "HCN_singlet.out", ""}};
const Pathway SN2 = {"F- + CH3Cl (ORCA)",
                     {ORCA / "sn2/fluoride.out", ORCA / "sn2/chloromethane.out", ORCA / "orca4_ts.out",
                      ORCA / "sn2/fluoromethane.out", ORCA / "sn2/chloride.out"}};

RunRequest request_for(const Pathway& pathway) {
  RunRequest request;
  for (std::size_t i = 0; i < ROLE_COUNT; ++i) request.species[i] = last_job(pathway.files[i]);
  request.cage_efects = pathway.cage;
  request.diffusion = pathway.diffusion;
  request.diffusion_boxes = {"Water", "4.5", "3.5", "8", ""};
  request.thermo = ThermoSource::korvan;
  return request;
}

TEST(OwnThermochemistryRun, EqualsTheScanAtTheSameTemperature) {
  KORVAN_SKIP_WITHOUT_CORPUS(GAUSSIAN);
  TreatmentChoice harmonic_scaled;
  harmonic_scaled.entropy = QuasiHarmonicEntropy::None;
  harmonic_scaled.frequency_scale = 0.97;
  TreatmentChoice grimme_low_cutoff;
  grimme_low_cutoff.entropy = QuasiHarmonicEntropy::Grimme;
  grimme_low_cutoff.enthalpy = QuasiHarmonicEnthalpy::HeadGordon;
  grimme_low_cutoff.cutoff_cm1 = 50;
  struct Case {
    const Pathway& pathway;
    std::optional<double> temperature;
    TreatmentChoice treatment;
  };
  const Case cases[] = {
      {AMINOXYLATION, std::nullopt, {}},
      {AMINOXYLATION, 350.0, {}},
      {AMINOXYLATION, 400.0, grimme_low_cutoff},
      {AMINOXYLATION_IN_WATER, 320.0, {}},
      {HCN, std::nullopt, {}},
      {HCN, 500.0, harmonic_scaled},
      {SN2, std::nullopt, {}},
      {SN2, 250.0, {}},
      {SN2, 350.0, harmonic_scaled},
  };
  for (const Case& c : cases) {
    RunRequest request = request_for(c.pathway);
    request.temperature_K = c.temperature;
    request.treatment = c.treatment;
    const RunOutcome run = perform_run(request);
    ASSERT_TRUE(run.record) << c.pathway.name << ": " << run.failure->text;
    const Ejecucion& record = *run.record;
    if (c.temperature) {
      EXPECT_EQ(record.temp, *c.temperature) << c.pathway.name;
    }
    const ScanResult scan = run_scan(prepare_scan(request, c.treatment), CK::Tunnelling::eckart, {record.temp});
    ASSERT_EQ(scan.rows.size(), 1u);
    const ScanRow& row = scan.rows.front();
    const std::string what = std::string(c.pathway.name) + " at " + std::to_string(record.temp) + " K";
    EXPECT_NEAR(record.Gact, row.Gact, 0.005) << what;
    EXPECT_NEAR(record.Greact, row.Greact, 0.005) << what;
    // The ORCA fixtures' own thermochemistry puts the transition state below
    // the reactants: both then warn and give no rate.
    EXPECT_EQ(record.warn_negative_Gact, !row.reason.empty()) << what << ": " << row.reason;
    if (!row.reason.empty()) continue;
    EXPECT_NEAR(record.Kappa, row.kappa, 1e-3 * row.kappa) << what;
    EXPECT_NEAR(record.rateCte, row.rate, 1e-2 * row.rate) << what;
  }
}

TEST(OwnThermochemistryRun, EqualsTheScanWithConformers) {
  KORVAN_SKIP_WITHOUT_CORPUS(GAUSSIAN);
  // React-1 as an ensemble of two conformers: each its own thermochemistry at T.
  RunRequest request = request_for(AMINOXYLATION);
  const fs::path second = CONFORMERS / "aminox_cat_conf212_S.log";
  request.sources[0] = {ConformerSource{{request.species[0], AMINOXYLATION.files[0].string(), 1}, std::nullopt},
                        ConformerSource{{last_job(second), second.string(), 1}, std::nullopt}};
  for (const double temperature : {298.15, 320.0}) {
    request.temperature_K = temperature;
    const RunOutcome run = perform_run(request);
    ASSERT_TRUE(run.record) << run.failure->text;
    const ScanResult scan = run_scan(prepare_scan(request, TreatmentChoice{}), CK::Tunnelling::eckart, {temperature});
    ASSERT_EQ(scan.rows.size(), 1u);
    EXPECT_EQ(scan.rows[0].reason, "");
    EXPECT_NEAR(run.record->Gact, scan.rows[0].Gact, 0.005) << temperature;
    EXPECT_NEAR(run.record->Kappa, scan.rows[0].kappa, 1e-3 * scan.rows[0].kappa) << temperature;
    EXPECT_NEAR(run.record->rateCte, scan.rows[0].rate, 1e-2 * scan.rows[0].rate) << temperature;
    EXPECT_EQ(run.record->run_energies.conformers[0].size(), 2u);
  }
}

TEST(OwnThermochemistryRun, ReproducesThePrintedSumsAtTheFilesTemperature) {
  KORVAN_SKIP_WITHOUT_CORPUS(GAUSSIAN);
  // Gaussian's harmonic thermochemistry, recomputed from the frequencies:
  // the printed G agree to 1e-6 Hartree, so the barrier to 0.005 kcal/mol.
  for (const Pathway* pathway : {&AMINOXYLATION, &HCN}) {
    RunRequest request = request_for(*pathway);
    const RunOutcome own = perform_run(request);
    request.thermo = ThermoSource::file;
    const RunOutcome printed = perform_run(request);
    ASSERT_TRUE(own.record && printed.record) << pathway->name;
    EXPECT_EQ(own.record->temp, printed.record->temp) << pathway->name;
    EXPECT_NEAR(own.record->Gact, printed.record->Gact, 0.005) << pathway->name;
    EXPECT_NEAR(own.record->Greact, printed.record->Greact, 0.005) << pathway->name;
    EXPECT_NEAR(own.record->rateCte, printed.record->rateCte, 1e-2 * printed.record->rateCte) << pathway->name;
  }
}

}  // namespace
}  // namespace korvan

namespace korvan {
namespace {

// Cl + CH4 -> HCl + CH3 with the chlorine atom from a single point (no
// frequencies) and project-made frequency jobs (tests/data/cl_ch4, whose
// make_fixtures.py --expected evaluates the free energies below by hand:
// Sackur-Tetrode, rigid rotor, harmonic oscillator, q_el(Cl) from the NIST
// 2P levels, CODATA 2018). The transition state prints sigma = 1, as in the
// public files; its C3v geometry gives 3.
const fs::path CL_CH4 = fs::path(KORVAN_TEST_DATA_DIR) / "cl_ch4";

RunRequest chlorine_and_methane() {
  RunRequest request;
  request.species = {last_job(fs::path(KORVAN_TEST_DATA_DIR) / "atoms/chlorine_single_point.log"),
                     last_job(CL_CH4 / "methane.log"), last_job(CL_CH4 / "ts.log"),
                     last_job(CL_CH4 / "hydrogen_chloride.log"), last_job(CL_CH4 / "methyl.log")};
  request.thermo = ThermoSource::korvan;
  return request;
}

TEST(OwnThermochemistryRun, ChlorineAndMethaneWithTheAtomsLevelsAndTheGeometrysSigma) {
  struct Case {
    const char* what;
    bool spin_orbit;
    SymmetrySource symmetry;
    double Gact, Greact;  // kcal/mol, make_fixtures.py --expected
  };
  const Case cases[] = {
      {"q_el = 2, file sigma", false, SymmetrySource::file, 4.82401093030526, -5.73973158244818},
      {"NIST levels, file sigma", true, SymmetrySource::file, 6.0797913789619, -4.48395113379153},
      {"NIST levels, geometry sigma", true, SymmetrySource::geometry, 6.73070265246946, -4.48395113379153},
  };
  for (const Case& c : cases) {
    RunRequest request = chlorine_and_methane();
    for (ElectronicChoice& choice : request.electronic) choice.spin_orbit = c.spin_orbit;
    request.symmetry.source = c.symmetry;
    const RunOutcome run = perform_run(request);
    ASSERT_TRUE(run.record) << c.what << ": " << run.failure->title << ": " << run.failure->text;
    const Ejecucion& record = *run.record;
    EXPECT_EQ(record.temp, 298.15) << c.what;
    // The fixtures print 5 decimals of the rotational temperatures.
    EXPECT_NEAR(record.Gact, c.Gact, 2e-4) << c.what;
    EXPECT_NEAR(record.Greact, c.Greact, 2e-4) << c.what;
    // Eyring with the engine's k_B/h and R, bimolecular (M^-1 s^-1).
    const double eyring = record.Kappa * 2.08e10 * 298.15 * std::exp(-c.Gact / (0.001987 * 298.15));
    EXPECT_NEAR(record.rateCte, eyring, 1e-3 * eyring) << c.what;
    EXPECT_EQ(record.reactant_count, 2) << c.what;
    EXPECT_FALSE(record.warn_negative_Gact) << c.what;
  }
  // The spin-orbit levels lower k by q_el(2P) / 2 = 8.33 at 298.15 K, and the
  // geometry's sigma of the transition state by 3.
  RunRequest request = chlorine_and_methane();
  const double plain = perform_run(request).record->rateCte;
  for (ElectronicChoice& choice : request.electronic) choice.spin_orbit = true;
  const RunOutcome levels = perform_run(request);
  request.symmetry.source = SymmetrySource::geometry;
  const double geometry = perform_run(request).record->rateCte;
  EXPECT_NEAR(plain / levels.record->rateCte, 16.6541861338872 / 2, 0.01);
  EXPECT_NEAR(levels.record->rateCte / geometry, 3.0, 0.002);
  // With the file's sigma the run says what the geometry's would change.
  ASSERT_FALSE(levels.notes.empty());
  EXPECT_EQ(levels.notes.front().text,
            "Transition state: the file uses σ = 1, its geometry is C3v (σ = 3); --symmetry geometry changes k by "
            "×0.333");
}

TEST(OwnThermochemistryRun, AnAtomWithoutFrequenciesNeedsKorvansThermochemistry) {
  const RunRequest request = chlorine_and_methane();
  // The single point prints no G: a run of printed sums refuses it.
  EXPECT_EQ(check_loaded(ROLES[0], *request.species[0])->title, "Thermo missing");
  EXPECT_EQ(check_loaded_for_own_thermochemistry(ROLES[0], *request.species[0]), std::nullopt);
  const std::shared_ptr<const Estructura> no_frequencies =
      last_job(fs::path(KORVAN_TEST_DATA_DIR) / "window/no-thermo.log");
  EXPECT_EQ(check_loaded_for_own_thermochemistry(ROLES[0], *no_frequencies)->title, "Thermo missing");
}

}  // namespace
}  // namespace korvan
