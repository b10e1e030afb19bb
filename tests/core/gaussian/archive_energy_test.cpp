#include "core/gaussian/archive_energy.h"

#include <gtest/gtest.h>

namespace korvan {
namespace {

// Archive texts as the reader joins them (the lines without their leading
// blank), cut from the corpus' cclib water jobs and ethane_TZ.out.
struct ArchiveCase {
  const char* name;
  const char* archive;
  const char* level;  // none: no energy
  double hartree;
};

TEST(ArchiveEnergy, TakesTheHighestLevelTheEntryReports) {
  const ArchiveCase cases[] = {
      {"CCSD(T) above CCSD, MP4 and MP2",
       "1\\1\\GINC\\SP\\RCCSD(T)-FC\\STO-3G\\H2O1\\X\\\\#P "
       "CCSD(T)/STO-3G\\\\water\\\\0,1\\O\\\\Version=EM64L-G09RevD.01"
       "\\State=1-A1\\HF=-74.9643288\\MP2=-75.0022821\\MP3=-75.0128009\\MP4D=-75.0161936\\MP4DQ=-75.0159011\\MP4SDQ=-"
       "75.0160137\\CCSD=-75.0176836\\CCSD(T)=-75.0177604\\RMSD=2.789e-10\\PG=C02V\\\\@",
       "CCSD(T)", -75.0177604},
      {"MP2 above HF",
       "1\\1\\GINC\\SP\\RMP2-FC\\\\Version=EM64L-G09RevD.01\\HF=-74.9643288\\MP2=-75.0022821\\RMSD=1\\\\@", "MP2",
       -75.0022821},
      {"MP4SDQ of an MP4(SDQ) job",
       "\\HF=-74.9643288\\MP2=-75.0022821\\MP3=-75.0128009\\MP4D=-75.0161936\\MP4DQ=-75.0159011\\MP4SDQ=-75.0160137\\"
       "RMSD=1",
       "MP4SDQ", -75.0160137},
      {"HF of a DFT job", "\\Version=EM64L-G09RevD.01\\State=1-A1G\\HF=-79.858399\\RMSD=7.062e-10\\Dipole=0,0,0\\@",
       "HF", -79.858399},
      {"the last point of a scan's list", "\\HF=-1.0,-1.25,-1.5\\RMSD=1", "HF", -1.5},
      {"no energy field", "1\\1\\GINC\\SP\\RB3LYP\\\\Version=EM64L-G09RevD.01\\RMSD=1\\\\@", nullptr, 0.0},
      {"a field that is no number", "\\MP2=-75.00x\\HF=-74.9\\", "HF", -74.9},
      {"a field name inside another", "\\XHF=-1.0\\HFX=-2.0\\", nullptr, 0.0},
  };
  for (const ArchiveCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<ReportedEnergy> energy = highest_archive_energy(c.archive);
    if (!c.level) {
      EXPECT_FALSE(energy);
      continue;
    }
    ASSERT_TRUE(energy);
    EXPECT_EQ(energy->level, c.level);
    EXPECT_EQ(energy->hartree, c.hartree);
  }
}

}  // namespace
}  // namespace korvan
