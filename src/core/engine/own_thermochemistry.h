#pragma once
// Korvan's own thermochemistry of a pathway's species: each species' (and
// each conformer's) frequencies prepared once under its treatment, then its
// G, H and E+ZPE at any temperature. What `run --thermo korvan` and a
// temperature scan both count, so that they agree at every temperature.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/engine/check_failure.h"
#include "core/engine/conformers.h"
#include "core/engine/ejecucion.h"
#include "core/engine/roles.h"
#include "core/thermo/thermochemistry.h"
#include "core/thermo/treatment_choice.h"

namespace korvan {

struct RunRequest;

// One conformer: its thermochemistry and E_spc - E_freq.
struct OwnConformer {
  ThermoModel model;
  double single_point_shift = 0.0;
};

struct OwnThermochemistry {
  std::array<std::optional<ThermoModel>, ROLE_COUNT> models;  // role order; none for an empty slot
  // With conformers or single points: per role, each conformer (a species of
  // one job is one); else empty.
  std::array<std::vector<OwnConformer>, ROLE_COUNT> conformers;
  // Per role, the treatment the species' vibrations get; none for an empty
  // slot or an atom.
  std::array<std::optional<VibrationalTreatment>, ROLE_COUNT> treatments;
  ConformerChoice conformer_choice = ConformerChoice::ensemble;
};

// Every loaded species' models under `choice` (over each file's own
// treatment), with the symmetry numbers and electronic levels the request
// gives; "Missing thermochemistry" naming the species (and, with
// conformers, the file) whose job gives none.
std::optional<CheckFailure> prepare_own_thermochemistry(const RunRequest& request, const TreatmentChoice& choice,
                                                        OwnThermochemistry& own);

// The pathway's energies at `temperatureK` and 1 atm; none with `failure`
// set ("Missing thermochemistry") when a species has none there.
std::optional<PathwayEnergies> own_energies_at(const OwnThermochemistry& own, double temperatureK,
                                               std::optional<CheckFailure>& failure);

// The transition state's scale factor: Eckart and Wigner see its imaginary
// mode scaled like every other.
double transition_state_scale(const OwnThermochemistry& own);

}  // namespace korvan
