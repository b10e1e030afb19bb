// Real ORCA outputs of the shared corpus, read in place.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "core/job/job_composition.h"
#include "core/orca/read_log_orca.h"
#include "support/corpus.h"

namespace korvan {
namespace {

namespace fs = std::filesystem;

const fs::path ORCA_CORPUS = fs::path(KORVAN_CORPUS_DIR) / "orca";

#define SKIP_WITHOUT_CORPUS() KORVAN_SKIP_WITHOUT_CORPUS(ORCA_CORPUS)

bool is_output(const fs::path& path) { return path.extension() == ".out" || path.extension() == ".log"; }

TEST(OrcaCorpus, EveryFileReadsWithItsVersionAndOneJob) {
  SKIP_WITHOUT_CORPUS();
  int files = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(ORCA_CORPUS)) {
    if (!entry.is_regular_file() || !is_output(entry.path())) continue;
    ++files;
    try {
      const read_log_orca reader(entry.path().string());
      EXPECT_EQ(reader.Estructuras.size(), 1u) << entry.path();
      // "Program Version 4.0.1.2 - RELEASE -" ... "Program Version 6.1.0  -  RELEASE   -"
      ASSERT_TRUE(reader.version()) << entry.path();
      EXPECT_TRUE(reader.version()->starts_with("4.") || reader.version()->starts_with("5.") ||
                  reader.version()->starts_with("6."))
          << *reader.version();
    } catch (const ReadError& error) {
      ADD_FAILURE() << error.what();
    }
  }
  EXPECT_GE(files, 50);
}

// Values as the files print them (found with grep).
struct Printed {
  const char* file;
  double free_energy;
  double enthalpy;
  double temperature;
  double imaginary_frequency;  // NaN: none
  const char* charge;
  const char* multiplicity;
  bool normal_termination;
  long long free_energy_line;
};

TEST(OrcaCorpus, ThermochemistryOfKnownFiles) {
  SKIP_WITHOUT_CORPUS();
  const double none = NaN;
  const Printed cases[] = {
      {"rmg-arkane/Orca_TS_test.log", -33.85584307, -33.82427958, 298.15, -503.24, "-1", "1", true, 5213},
      {"rmg-arkane/Orca_opt_freq_test.log", -76.42241775, -76.40099288, 298.15, none, "0", "1", true, 2112},
      {"rmg-arkane/freq_orca_5.0.4.log", -205.38952991, -205.35939754, 298.15, none, "0", "1", true, 1693},
      {"cclib-data/basicORCA5.0/dvb_ir.out", -381.91112705, -381.86823907, 298.15, none, "0", "1", true, 2217},
      {"cclib-data/basicORCA6.0/dvb_raman.out", -381.91180514, -381.86866184, 298.15, none, "0", "1", true, 2517},
      // SCF not converged: read without error, nothing to run on.
      {"rmg-arkane/Orca_scf_error.log", none, none, none, none, "0", "1", false, 0},
  };
  for (const Printed& printed : cases) {
    SCOPED_TRACE(printed.file);
    const read_log_orca reader((ORCA_CORPUS / printed.file).string());
    ASSERT_EQ(reader.Estructuras.size(), 1u);
    const Estructura& job = *reader.Estructuras.front();
    const auto expect = [](const AtributoGeneric& atributo, double value) {
      if (std::isnan(value)) {
        EXPECT_FALSE(atributo.found());
      } else {
        EXPECT_DOUBLE_EQ(as_double(atributo.getValue()), value);
      }
    };
    expect(job.Thermal_Free_Energies, printed.free_energy);
    expect(job.eH_ts, printed.enthalpy);
    expect(job.temp, printed.temperature);
    expect(job.frecNeg, printed.imaginary_frequency);
    EXPECT_EQ(std::get<std::string>(*job.chargeMultiplicity.Charge()), printed.charge);
    EXPECT_EQ(std::get<std::string>(*job.chargeMultiplicity.Multiplicity()), printed.multiplicity);
    EXPECT_EQ(job.normalTerm.found(), printed.normal_termination);
    if (printed.free_energy_line) {
      EXPECT_EQ(job.Thermal_Free_Energies.line_num(), printed.free_energy_line);
    }
  }
}

// The last geometry of each frequency job, its formula and charge, and the
// point group found from it against the one ORCA printed ("Point Group:  C2v,
// Symmetry Number:   2", ORCA 4.0's "We have assumed 3 here" for the C3v
// F...CH3...Cl- transition state). freq_orca_5.0.4.log ran without symmetry
// and printed C1 for planar HONO: its geometry is Cs, of sigma 1 all the same.
TEST(OrcaCorpus, GeometryFormulaChargeAndPointGroupOfTheFrequencyJobs) {
  SKIP_WITHOUT_CORPUS();
  const struct {
    const char* file;
    std::size_t atoms;
    const char* formula;
    int charge;
    const char* point_group;
    int symmetry_number;
  } cases[] = {
      {"rmg-arkane/Orca_TS_test.log", 6, "CH3ClF", -1, "C3v", 3},
      {"rmg-arkane/Orca_opt_freq_test.log", 3, "H2O", 0, "C2v", 2},
      {"rmg-arkane/freq_orca_5.0.4.log", 4, "HNO2", 0, "Cs", 1},
      {"cclib-data/basicORCA5.0/dvb_ir.out", 20, "C10H10", 0, "C2h", 2},
      {"cclib-data/basicORCA6.0/dvb_raman.out", 20, "C10H10", 0, "C2h", 2},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.file);
    const read_log_orca reader((ORCA_CORPUS / expected.file).string());
    const Estructura& job = *reader.Estructuras.back();
    ASSERT_TRUE(job.geometry.has_value());
    EXPECT_EQ(job.geometry->atoms.size(), expected.atoms);
    EXPECT_EQ(job_formula(job), expected.formula);
    EXPECT_EQ(job_charge(job), expected.charge);
    const std::optional<PointGroup> group = job_point_group(job);
    ASSERT_TRUE(group.has_value());
    EXPECT_EQ(group->name, expected.point_group);
    EXPECT_EQ(group->symmetry_number, expected.symmetry_number);
    if (const std::optional<ThermoInput>& input = job.thermoInput.input(); input && input->symmetry_number) {
      EXPECT_EQ(*input->symmetry_number, expected.symmetry_number);
    }
  }
}

}  // namespace
}  // namespace korvan
