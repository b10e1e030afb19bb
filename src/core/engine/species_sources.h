#pragma once
// Where the species of a pathway come from: the program and the level of
// theory of each job. Energies from different programs or methods are rarely
// comparable, so a run that mixes them tells the user (the numbers stay as
// they are).

#include <optional>
#include <string>

#include "core/engine/species_checks.h"

namespace korvan {

class Estructura;

// "Gaussian 16", "ORCA 5.0.4", "ORCA"; empty when the program is not known.
std::string program_label(const Estructura& estructura);

// The method and basis a job names, lower case: Gaussian's "b3lyp/6-31g(d)"
// from its route, ORCA's "b3lyp def2-svp" from its "!" lines without the
// keywords that choose the job or its accuracy (Opt, Freq, TightSCF, PAL8,
// ...). Empty when the job names none that can be read.
std::string level_of_theory(const Estructura& estructura);

// An information box, "Mixed programs" when the loaded species come from
// different programs, else "Mixed levels of theory" when from different
// levels; none when they agree or cannot be told apart.
std::optional<CheckFailure> mixed_sources_note(const LoadedMap& species);

}  // namespace korvan
