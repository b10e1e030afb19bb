// Korvan's own thermochemistry of the ORCA jobs of the corpus against ORCA's
// printed values. ORCA's default vibrational entropy is Grimme's quasi-RRHO
// with a 100 cm^-1 reference frequency, so the engine is run with the same;
// it then gives ORCA's zero-point energy, thermal corrections, H and G to
// within 1e-6 Hartree. The rest is print precision: ORCA prints frequencies
// with two decimals and the total mass with two, and its own constants.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/orca/read_log_orca.h"
#include "core/thermo/thermochemistry.h"
#include "support/corpus.h"
#include "support/printed_thermochemistry.h"

namespace korvan {
namespace {

namespace fs = std::filesystem;

constexpr double TOLERANCE_HARTREE = 1e-6;

TEST(OrcaThermochemistryOnTheCorpus, EqualsOrcasPrintedValuesWithItsQuasiRrho) {
  const fs::path corpus = fs::path(KORVAN_CORPUS_DIR) / "orca";
  KORVAN_SKIP_WITHOUT_CORPUS(corpus);
  int compared = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(corpus)) {
    const fs::path& path = entry.path();
    if (!entry.is_regular_file() || (path.extension() != ".out" && path.extension() != ".log")) continue;
    const read_log_orca reader(path.string());
    for (std::size_t job = 0; job < reader.Estructuras.size(); ++job) {
      const Estructura& e = *reader.Estructuras[job];
      const std::optional<ThermoInput>& input = e.thermoInput.input();
      if (!input || !e.Thermal_Free_Energies.found()) continue;
      const std::string where = path.string() + " job " + std::to_string(job + 1);
      ThermoConditions conditions;
      conditions.standard_state.pressure_atm = input->pressure_atm.value_or(1.0);
      conditions.treatment.entropy = QuasiHarmonicEntropy::Grimme;
      conditions.treatment.cutoff_cm1 = 100.0;
      const ThermoOutcome outcome = compute_thermochemistry(*input, conditions);
      ASSERT_TRUE(outcome.result) << where << ": " << outcome.reason;
      testing_support::expect_printed_thermochemistry(e, outcome.result->quasi_harmonic, TOLERANCE_HARTREE, where);
      ++compared;
    }
  }
  // ORCA 4.0 (rotational constants from the geometry), 4.2, 5.0 and 6.0.
  EXPECT_EQ(compared, 7);
}

}  // namespace
}  // namespace korvan
