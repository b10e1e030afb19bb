#pragma once
// Removing the blanks around a text. One rule for the whole program, trim_blanks;
// the two others keep a different set where a file format or an earlier text
// depends on it, and say so in their names.

#include <string_view>

namespace korvan {

// Without leading and trailing white space: space, tab, LF, CR, FF and VT.
// The number boxes, the solvent box and every command-line value read so.
std::string_view trim_blanks(std::string_view text);

// Without leading and trailing spaces and tabs only. A quoted CSV cell keeps
// its line breaks: "yes\n" is not a yes.
std::string_view trim_spaces_and_tabs(std::string_view text);

// Without leading and trailing white space or the ASCII separators U+001C to
// U+001F, the set the structure summary has always removed from a job title.
std::string_view trim_blanks_and_separators(std::string_view text);

}  // namespace korvan
