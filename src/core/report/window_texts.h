#pragma once
// The desktop window's own boxes about the list of runs: nothing to save, and
// runs that would be lost on quitting.

#include <cstddef>
#include <string>
#include <string_view>

namespace korvan {

inline constexpr std::string_view NOTHING_TO_SAVE_TITLE = "Nothing to save";
inline constexpr std::string_view NOTHING_TO_SAVE_TEXT =
    "No run has been made yet. Load the species and press \"Data ok, Run\"; File > Save then writes every run.";

inline constexpr std::string_view UNSAVED_RUNS_TITLE = "Unsaved runs";
// "2 runs have not been saved. Save them before quitting?"
std::string unsaved_runs_text(std::size_t unsaved);

}  // namespace korvan
