#pragma once
// What a run says of its species from more than one calculation: each
// conformer with its G and Boltzmann weight, and each single point with its
// file, job, method and the energy taken.

#include <cstddef>
#include <string>
#include <vector>

namespace korvan {

class Ejecucion;
struct ConformerSource;
struct JobSource;

// The Details panel's block "Conformers and single points:"; empty for a run
// of one job per species.
std::string conformer_block(const Ejecucion& ej);

// "ts_sp.log job 2 (ccsd(t)/cc-pvtz; archive CCSD(T)): E=-79.858399": a
// single point as every summary names it.
std::string single_point_text(const JobSource& single_point);

// What a species slot of several conformers shows when viewed: each file
// and job with its G (Hartree) and Boltzmann weight at `temperatureK`, then
// the ensemble's G. A conformer without a value gives the reason instead.
std::string ensemble_view_text(const std::vector<ConformerSource>& conformers, double temperatureK);

// "3 conformers": what the slot shows in place of a file name.
std::string conformer_count_text(std::size_t count);

}  // namespace korvan
