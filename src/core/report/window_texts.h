#pragma once
// The desktop window's own boxes about the list of runs: nothing to save, and
// runs that would be lost on quitting.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace korvan {

inline constexpr std::string_view NOTHING_TO_SAVE_TITLE = "Nothing to save";
inline constexpr std::string_view NOTHING_TO_SAVE_TEXT =
    "No run has been made yet. Load the species and press \"Data ok, Run\"; File > Save then writes every run.";

inline constexpr std::string_view UNSAVED_RUNS_TITLE = "Unsaved runs";
// "2 runs have not been saved. Save them before quitting?"
std::string unsaved_runs_text(std::size_t unsaved);

// "Saved to /home/ana/runs.txt": where a Save wrote its file.
std::string saved_to_text(std::string_view path);

// The Energy profile window's boxes that name the selected run's species.
inline constexpr std::string_view PROFILE_NAMES_LABEL = "Names";
inline constexpr std::string_view PROFILE_NAME_TIP =
    "What the diagram calls this species; empty for its file's base name. Select one run to edit its names.";

// A species slot while its file is read: "Reading ts.log…", or for several
// conformers "Reading 3 files…".
std::string slot_reading_text(std::string_view file, std::size_t count);

// The "Data ok, Run" button's tip while it waits for reads: "Waits until the
// file of Transition state is read." or, for several slots, "Waits until the
// files of React-1 and Transition state are read."
std::string run_waits_for_reads_text(const std::vector<std::string>& roles);

// The size and resolution boxes beside a window's Save buttons.
inline constexpr std::string_view PICTURE_SIZE_LABEL = "Size";
inline constexpr std::string_view PICTURE_DPI_LABEL = "dpi";
inline constexpr std::string_view PICTURE_SIZE_TIP =
    "The saved picture's size: WxH in inches (6x4) or WxHpx in pixels (1200x800px); empty for the size shown greyed.";
inline constexpr std::string_view PICTURE_DPI_TIP =
    "The saved PNG's resolution, dots per inch, 10 to 1200; empty for 96. The text keeps its size in inches.";
inline constexpr std::string_view PICTURE_CHOICE_TITLE = "Picture size";

inline constexpr std::string_view TYPED_TEMPERATURE_TITLE = "Temperature";
// "The temperature typed (350 K) is not used: a run takes the temperature its
// species' frequencies were computed at, here Product-1's 310.0 K, which the
// Temperature box now shows."
std::string typed_temperature_replaced_text(std::string_view typed, std::string_view used, std::string_view role);

}  // namespace korvan
