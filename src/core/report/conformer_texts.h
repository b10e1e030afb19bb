#pragma once
// What a run says of its species from more than one calculation: each
// conformer with its G and Boltzmann weight, and each single point with its
// file, job, method and the energy taken.

#include <string>

namespace korvan {

class Ejecucion;
struct JobSource;

// The Details panel's block "Conformers and single points:"; empty for a run
// of one job per species.
std::string conformer_block(const Ejecucion& ej);

// "ts_sp.log job 2 (ccsd(t)/cc-pvtz; archive CCSD(T)): E=-79.858399": a
// single point as every summary names it.
std::string single_point_text(const JobSource& single_point);

}  // namespace korvan
