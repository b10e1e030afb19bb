#pragma once
// The structure viewer's text: what was parsed from one job, in labelled
// sections; and the structure chooser's line for one job.

#include <string>

namespace korvan {

class Estructura;

// Ends in exactly one line feed.
std::string format_structure(const Estructura& estructura);

// The viewer's lines on the job's molecule: "Formula: CH4", the charge, the
// point group of its geometry and both symmetry numbers, the geometry's and
// the one the file used; empty for a job without a geometry.
std::string molecule_text(const Estructura& estructura);

// What tells the jobs of one file apart, joined by " · ": the job's number
// (from 1), its title when it has one, its route or keywords, "frequencies"
// when it holds thermochemistry, and whether it terminated normally:
// "3 · water TS · opt freq b3lyp/6-31g(d) · frequencies · normal termination".
std::string chooser_item_text(const Estructura& estructura, std::size_t job_number);

}  // namespace korvan
