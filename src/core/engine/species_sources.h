#pragma once
// Where the species of a pathway come from: the program and the level of
// theory of each job. Energies from different programs or methods are rarely
// comparable, so a run that mixes them tells the user (the numbers stay as
// they are).

#include <array>
#include <optional>
#include <string>

#include "core/engine/roles.h"
#include "core/engine/species_checks.h"
#include "core/thermo/thermochemistry.h"

namespace korvan {

class Estructura;

// "Gaussian 16", "ORCA 5.0.4", "ORCA"; empty when the program is not known.
std::string program_label(const Estructura& estructura);

// The method and basis a job names, lower case: Gaussian's "b3lyp/6-31g(d)"
// from its route, ORCA's "b3lyp def2-svp" from its "!" lines without the
// keywords that choose the job or its accuracy (Opt, Freq, TightSCF, PAL8,
// ...). Empty when the job names none that can be read.
std::string level_of_theory(const Estructura& estructura);

// Per role, the treatment of a species' vibrations; none for an empty slot
// or a job without vibrations (an atom), which no treatment changes.
using SpeciesTreatments = std::array<std::optional<VibrationalTreatment>, ROLE_COUNT>;

// The treatments each file's own thermochemistry applied (what its printed G
// holds).
SpeciesTreatments file_treatments(const LoadedMap& species);

// "React-1: harmonic, Transition state: grimme entropy (cutoff 100 cm⁻¹)"
// when the treatments given differ; none when they agree.
std::optional<std::string> species_treatments_text(const SpeciesTreatments& treatments);

// An information box, "Mixed programs" when the loaded species come from
// different programs (naming the treatments too when they differ), else
// "Mixed thermochemistry" when the species' vibrations are treated
// differently, else "Mixed levels of theory" when from different levels;
// none when they agree or cannot be told apart. `treatments` are the ones
// the run counts: each file's own by default.
std::optional<CheckFailure> mixed_sources_note(const LoadedMap& species);
std::optional<CheckFailure> mixed_sources_note(const LoadedMap& species, const SpeciesTreatments& treatments);

}  // namespace korvan
