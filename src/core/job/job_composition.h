#pragma once
// What a job's geometry and charge say about its species: the formula, the
// charge as a number and the point group.

#include <optional>
#include <string>

#include "core/molecule/formula.h"
#include "core/molecule/point_group.h"

namespace korvan {

class Estructura;

// The total charge; none when the job printed none or printed a text that is
// no whole number.
std::optional<int> job_charge(const Estructura& estructura);
// The elements of the job's geometry; none without a geometry.
std::optional<ElementCounts> job_element_counts(const Estructura& estructura);
// The formula of the job's geometry in Hill order; none without a geometry.
std::optional<std::string> job_formula(const Estructura& estructura);
// The point group of the job's geometry; none without a geometry.
std::optional<PointGroup> job_point_group(const Estructura& estructura);

}  // namespace korvan
