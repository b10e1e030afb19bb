// Real Gaussian outputs of the shared corpus, read in place.

#include "support/corpus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "core/gaussian/read_log_gaussian.h"

namespace korvan {
namespace {

namespace fs = std::filesystem;

const fs::path GAUSSIAN_CORPUS = fs::path(KORVAN_CORPUS_DIR) / "gaussian";

#define SKIP_WITHOUT_CORPUS() KORVAN_SKIP_WITHOUT_CORPUS(GAUSSIAN_CORPUS)

TEST(Corpus, EveryFileReadsWithoutError) {
  SKIP_WITHOUT_CORPUS();
  int files = 0, jobs = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(GAUSSIAN_CORPUS)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    try {
      read_log_gaussian reader(entry.path().string());
      jobs += static_cast<int>(reader.Estructuras.size());
    } catch (const ReadError& error) {
      ADD_FAILURE() << error.what();
    }
  }
  EXPECT_GT(files, 0);
  EXPECT_GE(jobs, files / 2);
}

// Values as the files print them (found with grep).
struct Printed {
  const char* file;
  std::size_t jobs;
  double temperature;
  double free_energy;
  double zero_point_sum;
  double enthalpy_sum;
  double imaginary_frequency;  // NaN: none latched
  long long free_energy_line;
};

TEST(Corpus, ThermochemistryOfKnownFiles) {
  SKIP_WITHOUT_CORPUS();
  const double none = NaN;
  const Printed cases[] = {
      {"goodvibes-examples/methane.log", 1, 298.15, -40.490505, -40.473181, -40.469373, none, 985},
      {"goodvibes-examples/gconf_ee_boltz/Aminoxylation_TS1_R.log", 1, 298.15, -879.145547, -879.100651, -879.082686,
       -426.4133, 47719},
      {"goodvibes-examples/HCN_triplet.out", 1, 298.15, -93.161850, -93.141220, -93.137780, -1327.0114, 2455},
      // CR LF line ends; the latched frequency is printed positive.
      {"goodvibes-examples/pes/Int-I_Oax.log", 1, 298.15, -7646.815538, -7646.770914, -7646.755273, 9.2171, 9607},
      // Gaussian 09 for Windows: no "Initial command:", the job opens at "Entering Link 1 =".
      {"goodvibes-examples/media_conc/H2O.log", 1, 298.15, -75.319060, -75.301210, -75.297433, none, 992},
      {"goodvibes-examples/ethane_spc.out", 2, 298.15, -79.778293, -79.755183, -79.750770, none, 2222},
      // "opt freq": the frequencies are Gaussian's internal job step 2 of
      // the same route and process ("Link1:  Proceeding to internal job
      // step number  2.", no second "Entering Link 1"), so one job.
      {"goodvibes-examples/pes/TolS.log", 1, 298.15, -669.188513, -669.155509, -669.147174, none, 2786},
  };
  for (const Printed& c : cases) {
    const fs::path path = GAUSSIAN_CORPUS / c.file;
    if (!fs::exists(path)) {
      ADD_FAILURE() << "missing corpus file " << path;
      continue;
    }
    read_log_gaussian reader(path.string());
    ASSERT_EQ(reader.Estructuras.size(), c.jobs) << c.file;
    const Estructura& e = *reader.Estructuras.front();
    EXPECT_EQ(std::get<double>(e.temp.getValue()), c.temperature) << c.file;
    EXPECT_EQ(std::get<double>(e.Thermal_Free_Energies.getValue()), c.free_energy) << c.file;
    EXPECT_EQ(e.Thermal_Free_Energies.line_num(), c.free_energy_line) << c.file;
    EXPECT_EQ(std::get<double>(e.zpe.getValue()), c.zero_point_sum) << c.file;
    EXPECT_EQ(std::get<double>(e.eH_ts.getValue()), c.enthalpy_sum) << c.file;
    EXPECT_TRUE(e.normalTerm.found()) << c.file;
    EXPECT_FALSE(e.multFreqs.found()) << c.file;
    if (std::isnan(c.imaginary_frequency)) {
      EXPECT_FALSE(e.frecNeg.found()) << c.file;
    } else {
      EXPECT_EQ(std::get<double>(e.frecNeg.getValue()), c.imaginary_frequency) << c.file;
    }
  }
}

TEST(Corpus, TwoJobsInOneFile) {
  SKIP_WITHOUT_CORPUS();
  read_log_gaussian reader((GAUSSIAN_CORPUS / "goodvibes-examples/ethane_spc.out").string());
  ASSERT_EQ(reader.Estructuras.size(), 2u);
  const Estructura& single_point = *reader.Estructuras[1];
  EXPECT_FALSE(single_point.Thermal_Free_Energies.found());
  EXPECT_FALSE(single_point.temp.found());
  // " SCF Done:  E(RB3LYP) =  -79.8583990481     A.U. after    8 cycles"
  EXPECT_EQ(std::get<std::string>(single_point.scf.getValue()), "-79.8583990481");
  EXPECT_EQ(single_point.scf.line_num(), 3021);
  EXPECT_EQ(std::get<std::string>(reader.Estructuras[0]->scf.getValue()), "-79.8304209466");
}

TEST(Corpus, AFileThatIsNotGaussianHasNoJob) {
  SKIP_WITHOUT_CORPUS();
  read_log_gaussian reader((GAUSSIAN_CORPUS / "goodvibes-examples/ethane_NWChem.out").string());
  EXPECT_TRUE(reader.Estructuras.empty());
  EXPECT_GT(reader.lines_read(), 100);
}

}  // namespace
}  // namespace korvan
