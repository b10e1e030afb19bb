#pragma once
// The directory of the file last chosen in a slot's file dialog: no value at
// start, never stored on disk. Touched only by the user-interface thread.

#include <QString>
#include <optional>

namespace korvan::gui {

extern std::optional<QString> LAST_DIR;

// Where the slots' and the save dialog start: LAST_DIR when it names an
// existing directory, else the process's current directory.
QString dialog_start_directory();

}  // namespace korvan::gui
