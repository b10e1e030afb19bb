#pragma once
// How an ORCA output announces itself: the framed name before anything of
// the run,
//
//                                  *****************
//                                  * O   R   C   A *
//                                  *****************
//
// and, a few dozen lines below, "Program Version 5.0.4 -  RELEASE  -". A job
// script may print lines above it (a scheduler's job id, module loads, the
// host name), and runs appended to one file print it once each.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace korvan::orca {

// "* O   R   C   A *", without the blanks around it.
bool is_framed_name(std::string_view trimmed_text);

// Whether `lines` start with the framed name: a rule of stars, the name, a
// rule of stars. The name alone, or framed otherwise, does not count.
bool starts_banner(std::span<const std::string_view> lines);

// "5.0.4" from "                         Program Version 5.0.4 -  RELEASE  -".
std::optional<std::string> program_version(std::string_view line);

}  // namespace korvan::orca
