#pragma once
// The electronic energy a Gaussian job's archive entry reports at its highest
// level. The entry closes the job:
//   " 1\1\GINC-NODE\SP\RCCSD(T)-FC\STO-3G\H2O1\USER\...\\#P CCSD(T)/STO-3G\\..."
//   " ...\Version=EM64L-G09RevD.01\State=1-A1\HF=-74.9643288\MP2=-75.0022821\"
//   " ...\CCSD=-75.0176836\CCSD(T)=-75.0177604\RMSD=2.789e-10\...\\@"
// printed in lines of about 70 characters, each after one blank, that cut
// fields anywhere: the lines are joined before the fields are read.

#include <optional>
#include <string_view>

#include "core/job/reported_energy.h"

namespace korvan {

// The energy fields in order of precedence, highest level first; "HF" holds
// the SCF energy of a Hartree-Fock or DFT job. A field holding a list (a
// scan's points) gives its last value.
inline constexpr std::string_view ARCHIVE_ENERGY_LEVELS[] = {
    "CCSD(T)", "QCISD(T)", "CCSD", "QCISD", "CCD", "MP5", "MP4SDTQ", "MP4SDQ", "MP4DQ", "MP4D", "MP3", "MP2", "HF"};

// The highest-level energy field of the joined archive text; none when it
// holds none that reads as a number.
std::optional<ReportedEnergy> highest_archive_energy(std::string_view archive);

}  // namespace korvan
