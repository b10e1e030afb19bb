// Temperature scans of real pathways from the shared corpus, read in place.

#include "core/scan/temperature_scan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "core/gaussian/read_log_gaussian.h"
#include "support/corpus.h"

namespace korvan {
namespace {

namespace fs = std::filesystem;

const fs::path CORPUS = fs::path(KORVAN_CORPUS_DIR) / "gaussian" / "goodvibes-examples";

#define SKIP_WITHOUT_CORPUS() KORVAN_SKIP_WITHOUT_CORPUS(CORPUS)

std::shared_ptr<const Estructura> last_job(const std::string& file) {
  if (file.empty()) return nullptr;
  read_log_gaussian reader((CORPUS / file).string());
  return reader.Estructuras.back();
}

const std::string CAT_R = "gconf_ee_boltz/aminox_cat_conf280_R.log";
const std::string CAT_S = "gconf_ee_boltz/aminox_cat_conf65_S.log";
const std::string SUBS = "gconf_ee_boltz/aminox_subs_conf713.log";
const std::string TS1 = "gconf_ee_boltz/Aminoxylation_TS1_R.log";
const std::string TS2 = "gconf_ee_boltz/Aminoxylation_TS2_S.log";

struct Pathway {
  const char* name;
  std::array<std::string, 5> files;
  bool cage = false;
  bool diffusion = false;
};

RunRequest request_for(const Pathway& pathway) {
  RunRequest request;
  for (std::size_t i = 0; i < 5; ++i) request.species[i] = last_job(pathway.files[i]);
  request.cage_efects = pathway.cage;
  request.diffusion = pathway.diffusion;
  request.diffusion_boxes = {"Water", "4.5", "3.5", "8", ""};
  return request;
}

TEST(TemperatureScan, AtTheFilesTemperatureEachRowAgreesWithTheRun) {
  SKIP_WITHOUT_CORPUS();
  const Pathway pathways[] = {
      {"two reactants, two products, cage, diffusion", {CAT_R, SUBS, TS1, CAT_S, SUBS}, true, true},
      {"two reactants, two products, no cage", {CAT_S, SUBS, TS2, CAT_R, SUBS}},
      {"one reactant", {"HCN_singlet.out", "", "HCN_triplet.out", "HCN_singlet.out", ""}},
  };
  for (const Pathway& pathway : pathways) {
    const RunRequest request = request_for(pathway);
    const RunOutcome run = perform_run(request);
    ASSERT_TRUE(run.record) << pathway.name;
    const PreparedScan prepared = prepare_scan(request, VibrationalTreatment{});
    ASSERT_FALSE(prepared.failure) << pathway.name << ": " << prepared.failure->text;
    const ScanResult scan = run_scan(prepared, CK::Tunnelling::eckart, {run.record->temp});
    ASSERT_EQ(scan.rows.size(), 1u);
    const ScanRow& row = scan.rows[0];
    // The printed sums carry Gaussian's rounding to 1e-6 Hartree.
    EXPECT_NEAR(row.Gact, run.record->Gact, 0.005) << pathway.name;
    EXPECT_NEAR(row.Greact, run.record->Greact, 0.005) << pathway.name;
    EXPECT_NEAR(row.kappa, run.record->Kappa, 1e-3 * run.record->Kappa) << pathway.name;
    EXPECT_NEAR(row.rate, run.record->rateCte, 1e-2 * run.record->rateCte) << pathway.name;
    EXPECT_EQ(row.reason, "") << pathway.name;
    EXPECT_EQ(std::isnan(row.k_diff), !pathway.diffusion) << pathway.name;
  }
}

TEST(TemperatureScan, AChosenSymmetryNumberChangesRunAndScanAlike) {
  SKIP_WITHOUT_CORPUS();
  // HCN -> HNC over the Cs triplet, whose file prints sigma = 1: with sigma = 2
  // for the transition state q_rot halves, and so does k, at every
  // temperature (the barrier's height and so kappa stay). The scan's R T ln 2
  // is in CODATA 2018's k_B / E_h, the engine's exponent in its own R =
  // 0.001987 kcal/mol/K and 627.5095 kcal/mol per Hartree:
  // exp(-ln 2 * 627.5095 * 3.166811563e-6 / 0.001987) = 0.49996436004371547 (python3).
  RunRequest request = request_for({"one reactant", {"HCN_singlet.out", "", "HCN_triplet.out", "HCN_singlet.out", ""}});
  const RunOutcome file_run = perform_run(request);
  const ScanResult file_scan =
      run_scan(prepare_scan(request, VibrationalTreatment{}), CK::Tunnelling::eckart, {file_run.record->temp, 500});
  request.symmetry.overrides[role_at(RoleIndex::TransitionState).slot()] = 2;
  const RunOutcome run = perform_run(request);
  const ScanResult scan =
      run_scan(prepare_scan(request, VibrationalTreatment{}), CK::Tunnelling::eckart, {run.record->temp, 500});
  ASSERT_TRUE(file_run.record && run.record);
  EXPECT_NEAR(run.record->rateCte / file_run.record->rateCte, 0.5, 1e-9);
  ASSERT_EQ(scan.rows.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i)
    EXPECT_NEAR(scan.rows[i].rate / file_scan.rows[i].rate, 0.49996436004371547, 1e-9) << i;
  EXPECT_NEAR(scan.rows[0].rate, run.record->rateCte, 1e-2 * run.record->rateCte);
}

TEST(TemperatureScan, EyringAndArrheniusFitsFollowTheThermochemistry) {
  SKIP_WITHOUT_CORPUS();
  // HCN -> HNC over the triplet: one reactant, no tunnelling, so
  // k = (k_B T/h) exp(-dG/(RT)) and by Gibbs-Helmholtz the Eyring slope is
  // -dH/R, the Arrhenius one -(dH + RT)/R, near the middle temperature.
  const RunRequest request = request_for({"", {"HCN_singlet.out", "", "HCN_triplet.out", "HCN_singlet.out", ""}});
  const PreparedScan prepared = prepare_scan(request, VibrationalTreatment{});
  ASSERT_FALSE(prepared.failure);
  std::vector<double> temperatures;
  for (double T = 300; T <= 350; T += 5) temperatures.push_back(T);
  const ScanResult scan = run_scan(prepared, CK::Tunnelling::none, temperatures);
  ASSERT_EQ(scan.rows.size(), 11u);
  ASSERT_TRUE(scan.fits.eyring.fit);
  ASSERT_TRUE(scan.fits.arrhenius.fit);
  // The fits read the rates with CODATA 2018's R and k_B/h; the rates carry
  // the pathway calculation's rounded ones (1e-4 relative, 0.013 kcal/mol at
  // this barrier), so the free energy to compare is the rate's own.
  const double R = 8.31446261815324 / 4184.0;
  const double kB_over_h = 1.380649e-23 / 6.62607015e-34;
  const double dG = -R * 325.0 * std::log(scan.rows[5].rate / (kB_over_h * 325.0));  // at 325 K
  EXPECT_NEAR(dG, scan.rows[5].Gact, 0.02);
  const double dS_from_fit = scan.fits.eyring.fit->dS;
  const double dH_from_fit = scan.fits.eyring.fit->dH;
  // dG(325) = dH - 325 dS, in kcal/mol, from the fit's own parameters.
  EXPECT_NEAR(dH_from_fit - 325.0 * dS_from_fit / 1000.0, dG, 0.002);
  EXPECT_NEAR(scan.fits.arrhenius.fit->Ea, dH_from_fit + R * 325.0, 0.02);
  EXPECT_GT(scan.fits.eyring.fit->r2, 0.99999);
  EXPECT_LT(scan.fits.arrhenius.fit->max_rel_dev, 5e-3);
}

TEST(TemperatureScan, ARowWithoutARateSaysWhyAndTheScanGoesOn) {
  SKIP_WITHOUT_CORPUS();
  const RunRequest request = request_for({"", {CAT_R, SUBS, TS1, CAT_S, SUBS}});
  const PreparedScan prepared = prepare_scan(request, VibrationalTreatment{});
  ASSERT_FALSE(prepared.failure);
  // At 1 K the Eckart integral overflows; at 298.15 K it is the run's.
  const ScanResult scan = run_scan(prepared, CK::Tunnelling::eckart, {1.0, 298.15, 310.0});
  ASSERT_EQ(scan.rows.size(), 3u);
  EXPECT_EQ(scan.rows[0].reason.rfind("Run error: ", 0), 0u) << scan.rows[0].reason;
  EXPECT_TRUE(std::isnan(scan.rows[0].rate) && std::isnan(scan.rows[0].kappa));
  EXPECT_FALSE(std::isnan(scan.rows[0].Gact));
  EXPECT_GT(scan.rows[1].rate, 0.0);
  EXPECT_GT(scan.rows[2].rate, scan.rows[1].rate);
  ASSERT_TRUE(scan.fits.arrhenius.fit);
  EXPECT_FALSE(scan.fits.modified_arrhenius.fit);

  // Water as the reactant of a far heavier transition state lies far above
  // it: no barrier at any temperature.
  const RunRequest negative = request_for({"", {"H2O.out", "", TS1, "methane.log", ""}});
  const ScanResult none = run_scan(prepare_scan(negative, VibrationalTreatment{}), CK::Tunnelling::eckart, {250, 300});
  for (const ScanRow& row : none.rows)
    EXPECT_EQ(row.reason,
              "Negative free-energy barrier: ΔG‡ is negative for this pathway. Conventional TST can't be used for this "
              "mechanism.");
}

TEST(TemperatureScan, ChecksAsARunDoesThenAsksForEverySpeciesThermochemistry) {
  SKIP_WITHOUT_CORPUS();
  RunRequest no_ts = request_for({"", {CAT_R, "", "", CAT_S, ""}});
  EXPECT_EQ(prepare_scan(no_ts, VibrationalTreatment{}).failure->title, "Missing data");

  RunRequest bad_radius = request_for({"", {CAT_R, SUBS, TS1, CAT_S, ""}, false, true});
  bad_radius.diffusion_boxes.radius_1 = "x";
  const PreparedScan prepared = prepare_scan(bad_radius, VibrationalTreatment{});
  EXPECT_EQ(prepared.failure->title, "Missing/invalid diffusion data");
  EXPECT_EQ(prepared.invalid_boxes, std::vector<DiffusionBox>{DiffusionBox::Radius1});

  // Printed sums, but no mass, symmetry number or rotational temperatures.
  read_log_gaussian sums_only(std::string(KORVAN_TEST_DATA_DIR) + "/window/reactant.log");
  RunRequest no_frequencies = request_for({"", {"", "", "HCN_triplet.out", "HCN_singlet.out", ""}});
  no_frequencies.species[0] = sums_only.Estructuras.front();
  const PreparedScan missing = prepare_scan(no_frequencies, VibrationalTreatment{});
  ASSERT_TRUE(missing.failure);
  EXPECT_EQ(missing.failure->title, "Missing thermochemistry");
  EXPECT_EQ(missing.failure->text.rfind("React-1: ", 0), 0u) << missing.failure->text;
}

}  // namespace
}  // namespace korvan
