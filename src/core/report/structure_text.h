#pragma once
// The structure viewer's text: what was parsed from one job, in labelled sections.

#include <string>

namespace korvan {

class Estructura;

// Ends in exactly one line feed.
std::string format_structure(const Estructura& estructura);

}  // namespace korvan
