#pragma once
// The title of every report of a file that could not be written: the
// window's error box and korvan-cli's "korvan-cli: Save error: {reason}".

#include <string_view>

namespace korvan {

inline constexpr std::string_view SAVE_ERROR_TITLE = "Save error";

}  // namespace korvan
