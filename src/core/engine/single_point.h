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
// - ORCA: the job's last "FINAL SINGLE POINT ENERGY";
// - Gaussian: the job's last "SCF Done" energy (HF or DFT).
// None when the job printed no such energy.
std::optional<SinglePointEnergy> single_point_energy(const Estructura& job);

// The method the job names (its level of theory), else its route or
// keywords as printed; empty when it names none.
std::string single_point_method(const Estructura& job);

}  // namespace korvan
