// The engine against Gaussian's own thermochemistry: at each job's own
// temperature and pressure, unscaled and harmonic, the zero-point energy, the
// three thermal corrections and the sums E+ZPE, H and G equal the printed
// values to within 2e-6 Hartree, for every job of the corpus with a
// frequency calculation.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/gaussian/read_log_gaussian.h"
#include "core/thermo/thermochemistry.h"
#include "support/corpus.h"
#include "support/printed_thermochemistry.h"

namespace korvan {
namespace {

namespace fs = std::filesystem;

constexpr double TOLERANCE_HARTREE = 2e-6;

TEST(ThermochemistryOnTheCorpus, EqualsGaussiansPrintedValues) {
  const fs::path corpus = fs::path(KORVAN_CORPUS_DIR) / "gaussian";
  KORVAN_SKIP_WITHOUT_CORPUS(corpus);
  int compared = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(corpus)) {
    if (!entry.is_regular_file()) continue;
    std::optional<read_log_gaussian> reader;
    try {
      reader.emplace(entry.path().string());
    } catch (const ReadError&) {
      continue;  // not a Gaussian output (the corpus holds a few other files)
    }
    for (std::size_t job = 0; job < reader->Estructuras.size(); ++job) {
      const Estructura& e = *reader->Estructuras[job];
      const std::optional<ThermoInput>& input = e.thermoInput.input();
      if (!input || !e.Thermal_Free_Energies.found()) continue;
      const std::string where = entry.path().string() + " job " + std::to_string(job + 1);
      ThermoConditions conditions;
      conditions.standard_state.pressure_atm = input->pressure_atm.value_or(1.0);
      const ThermoOutcome outcome = compute_thermochemistry(*input, conditions);
      ASSERT_TRUE(outcome.result) << where << ": " << outcome.reason;
      testing_support::expect_printed_thermochemistry(e, outcome.result->harmonic, TOLERANCE_HARTREE, where);
      ++compared;
    }
  }
  EXPECT_GT(compared, 20);
}

}  // namespace
}  // namespace korvan
