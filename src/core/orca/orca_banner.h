#pragma once
// How an ORCA output announces itself: the framed name at the very top,
//
//                                  *****************
//                                  * O   R   C   A *
//                                  *****************
//
// and, a few dozen lines below, "Program Version 5.0.4 -  RELEASE  -".

#include <optional>
#include <string>
#include <string_view>

namespace korvan::orca {

// True when the first lines of `head` that are not blank are the framed
// name, as ORCA prints it before anything else. The name anywhere else (in a
// title or a comment of another program's output) does not count.
bool starts_with_orca_banner(std::string_view head);

// "5.0.4" from "                         Program Version 5.0.4 -  RELEASE  -".
std::optional<std::string> program_version(std::string_view line);

}  // namespace korvan::orca
