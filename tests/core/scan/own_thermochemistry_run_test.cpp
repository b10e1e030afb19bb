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
