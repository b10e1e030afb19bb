#pragma once
// File names for the diagrams a batch writes into one folder.

#include <cstddef>
#include <string>
#include <string_view>

namespace korvan {

// A text made safe as part of a file name on any system: ASCII letters,
// digits, '-' and '.' kept, every other run of bytes one '_', no '_' or '.'
// at either end, at most 60 bytes; "untitled" when nothing is left.
std::string safe_file_stem(std::string_view text);

// "3_OH_phenol_site_1": the row number, then its title made safe.
std::string row_profile_stem(std::size_t row, std::string_view title);

// "reaction_OH_phenol": a reaction's diagram, by its channel name.
std::string reaction_profile_stem(std::string_view channel);

}  // namespace korvan
