#pragma once
// The structure viewer's text: what was parsed from one job, in labelled
// sections; and the structure chooser's line for one job.

#include <string>

namespace korvan {

class Estructura;

// Ends in exactly one line feed.
std::string format_structure(const Estructura& estructura);

// " Job Title: " and the structure's title exactly as stored, untrimmed.
std::string chooser_item_text(const Estructura& estructura);

}  // namespace korvan
