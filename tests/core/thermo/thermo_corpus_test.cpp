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

namespace korvan {
namespace {

namespace fs = std::filesystem;

constexpr double TOLERANCE_HARTREE = 2e-6;

struct Printed {
  const char* name;
  const AtributoGeneric& printed;
  double computed;
};

TEST(ThermochemistryOnTheCorpus, EqualsGaussiansPrintedValues) {
  const fs::path corpus = fs::path(KORVAN_CORPUS_DIR) / "gaussian";
  if (!fs::is_directory(corpus))
    GTEST_SKIP() << "the corpus of real Gaussian outputs is not at " << corpus.string() << " (set KORVAN_CORPUS_DIR)";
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
      if (!input || !e.Thermal_Free_Energies._Found) continue;
      const std::string where = entry.path().string() + " job " + std::to_string(job + 1);
      ThermoConditions conditions;
      conditions.standard_state.pressure_atm = input->pressure_atm.value_or(1.0);
      const ThermoOutcome outcome = compute_thermochemistry(*input, conditions);
      ASSERT_TRUE(outcome.result) << where << ": " << outcome.reason;
      const ThermoEnergies& h = outcome.result->harmonic;
      const Printed values[] = {
          {"zero-point correction", e.zeroPointCorrection, h.zpe},
          {"thermal correction to energy", e.thermalCorrectionToEnergy, h.energy_correction},
          {"thermal correction to enthalpy", e.thermalcorrectiontoEnthalpy, h.enthalpy_correction},
          {"thermal correction to Gibbs free energy", e.thermalCorrectionToGibbs, h.gibbs_correction},
          {"E+ZPE", e.zpe, h.e_plus_zpe},
          {"H", e.eH_ts, h.enthalpy},
          {"G", e.Thermal_Free_Energies, h.free_energy},
      };
      for (const Printed& value : values) {
        ASSERT_TRUE(value.printed._Found) << where << ": " << value.name;
        EXPECT_NEAR(value.computed, as_double(value.printed.getValue()), TOLERANCE_HARTREE)
            << where << ": " << value.name;
      }
      ++compared;
    }
  }
  EXPECT_GT(compared, 20);
}

}  // namespace
}  // namespace korvan
