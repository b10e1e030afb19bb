#pragma once
// The electronic energy of a single-point job, which replaces a frequency
// job's own: the thermal corrections come from the frequency job, the
// electronic energy from the single point (G = G_freq - E_freq + E_spc).

#include <optional>
#include <string>

namespace korvan {

class Estructura;

struct SinglePointEnergy {
  double hartree = 0.0;
  // Where it was taken from, as the summaries print it: "FINAL SINGLE POINT
  // ENERGY", "archive CCSD(T)", "SCF Done".
  std::string source;
};

// The job's final electronic energy at the highest level it reports:
// - ORCA: the job's last "FINAL SINGLE POINT ENERGY" (which is the job's own
//   method's total: DLPNO-CCSD(T), MP2, a double hybrid, ...);
// - Gaussian: its archive entry's highest correlated level, in the order of
//   ARCHIVE_ENERGY_LEVELS (CCSD(T), QCISD(T), CCSD, QCISD, CCD, MP5, MP4SDTQ,
//   MP4SDQ, MP4DQ, MP4D, MP3, MP2); else the job's last "SCF Done" energy
//   (HF or DFT, to more digits than the archive's HF field); else the
//   archive's HF field.
// None when the job printed no such energy.
std::optional<SinglePointEnergy> single_point_energy(const Estructura& job);

// The method the job names (its level of theory), else its route or
// keywords as printed; empty when it names none.
std::string single_point_method(const Estructura& job);

}  // namespace korvan
