// The archive entry recogniser over whole outputs: lines joined across their
// cuts, the last entry of a job, a cut or damaged entry, the corpus' jobs.
#include "core/gaussian/archive_scan.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/reading/read_output.h"
#include "support/corpus.h"
#include "support/gaussian_text.h"

namespace korvan {
namespace {

using testing_support::single_job;

TEST(ArchiveScan, JoinsTheEntrysLinesWhereverTheyCutAField) {
  // A field cut inside its name and a line of digits and commas only.
  const auto job = single_job(
      {" SCF Done:  E(RHF) =  -74.9643287989     A.U. after    9 cycles",
       " 1\\1\\GINC-NODE\\SP\\RCCSD(T)-FC\\STO-3G\\H2O1\\USER\\01-Jan-2027\\0\\\\#P CCSD(T)/",
       " STO-3G\\\\water\\\\0,1\\O,0.,0.,0.1\\H,0.,0.76,-0.47\\H,0.,-0.76,",
       " -0.47\\\\Version=EM64L-G09RevD.01\\State=1-A1\\HF=-74.9643288\\MP2=-75.0022", " 821\\CCSD=-75.0176836\\CC",
       " SD(T)=-75.0177604\\RMSD=2.789e-10\\PG=C02V [C2(O1)]\\\\@", " Normal termination of Gaussian 09"});
  ASSERT_TRUE(job->archive_energy);
  EXPECT_EQ(job->archive_energy->level, "CCSD(T)");
  EXPECT_EQ(job->archive_energy->hartree, -75.0177604);
}

TEST(ArchiveScan, ACutOrDamagedEntryGivesNoEnergy) {
  struct Case {
    const char* name;
    std::initializer_list<std::string_view> lines;
  } cases[] = {
      {"cut before its end", {" 1\\1\\GINC-NODE\\SP\\RMP2-FC\\\\Version=x\\HF=-74.96\\MP2=-75.00"}},
      {"a line without the leading blank", {" 1\\1\\GINC-NODE\\SP\\RMP2-FC\\\\Version=x\\HF=-74.96", "MP2=-75.0\\\\@"}},
      {"no energy field", {" 1\\1\\GINC-NODE\\SP\\RB3LYP\\\\Version=x\\RMSD=1\\\\@"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(single_job(c.lines)->archive_energy);
  }
}

struct CorpusCase {
  const char* file;
  std::size_t job;  // 0-based
  const char* level;
  double hartree;
};

TEST(ArchiveScan, TheCorpusJobsHighestLevels) {
  const std::filesystem::path corpus = std::filesystem::path(KORVAN_CORPUS_DIR) / "gaussian";
  KORVAN_SKIP_WITHOUT_CORPUS(corpus);
  // The values as each file's archive entry prints them.
  const CorpusCase cases[] = {
      {"cclib-data/basicGaussian09/water_ccsdt.log", 0, "CCSD(T)", -75.0177604},
      {"cclib-data/basicGaussian09/water_mp2.log", 0, "MP2", -75.0022821},
      {"cclib-data/basicGaussian09/water_mp4.log", 0, "MP4SDTQ", -75.0160681},
      {"goodvibes-examples/ethane_TZ.out", 0, "HF", -79.858399},
      // The link job's two entries (optimisation, then frequencies): the last.
      {"goodvibes-examples/ethane_spc.out", 0, "HF", -79.8304209},
      {"goodvibes-examples/ethane_spc.out", 1, "HF", -79.858399},
  };
  for (const CorpusCase& c : cases) {
    SCOPED_TRACE(c.file);
    const OutputReading reading = read_output((corpus / c.file).string());
    ASSERT_GT(reading.structures.size(), c.job);
    const std::optional<ReportedEnergy>& energy = reading.structures[c.job]->archive_energy;
    ASSERT_TRUE(energy);
    EXPECT_EQ(energy->level, c.level);
    EXPECT_EQ(energy->hartree, c.hartree);
  }
}

}  // namespace
}  // namespace korvan
