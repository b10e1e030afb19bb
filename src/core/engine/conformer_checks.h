#pragma once
// The checks of a species from more than one calculation: a single point
// must be a job on the frequency job's molecule with an energy, and the
// conformers of a species one molecule (formula and charge).

#include <optional>
#include <vector>

#include "core/engine/check_failure.h"
#include "core/engine/conformers.h"

namespace korvan {

struct SourceChecks {
  std::optional<CheckFailure> failure;  // "Run error" naming both files
  // "Duplicate conformers": two conformers of one species whose G agree
  // within 1e-5 Hartree and rotational constants within 0.1 %: probably one
  // structure counted twice, which doubles its weight.
  std::vector<CheckFailure> notes;
};

SourceChecks check_species_sources(const SpeciesSources& sources);

// Why the conformer's single point cannot stand for its frequency job: "the
// single point b.log job 2 is on another geometry than a.log job 1 (RMS 0.153
// Å after alignment; the tolerance is 0.01 Å)", or of another molecule, or
// without an energy. None when it can.
std::optional<std::string> single_point_mismatch(const ConformerSource& conformer);

}  // namespace korvan
