#pragma once
// What `korvan` does with its command line before it opens a window: the
// version, the usage, the check for a display, and what it says about the
// arguments it does not take. Pure: the program's main only acts on it.

#include <optional>
#include <string>
#include <vector>

namespace korvan {

struct DesktopArguments {
  bool version = false;         // --version
  bool help = false;            // -h or --help
  bool platform_given = false;  // Qt's own -platform NAME
};

// The arguments after the program's name, before Qt has seen them.
DesktopArguments scan_desktop_arguments(const std::vector<std::string>& arguments);

// "Usage: korvan [OPTIONS] [FILE...]" and what the options do.
std::string desktop_usage();

// Whether Qt can find a display: on Linux and the other X11/Wayland systems,
// DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM set, or a -platform option.
// Null stands for an unset variable.
bool display_available(const char* display, const char* wayland_display, const char* qt_qpa_platform,
                       bool platform_given);

// The one line printed, with exit code 1, when there is none.
std::string no_display_message();

// The arguments Qt left: an option Qt does not know gives its usage error
// ("korvan: unknown option --x"), printed with exit code 2; otherwise none.
std::optional<std::string> unknown_option_message(const std::vector<std::string>& remaining);

// Files named on the command line are not loaded into the slots: the note on
// stderr that says so, or none when no file was named.
std::optional<std::string> files_not_loaded_note(const std::vector<std::string>& remaining);

}  // namespace korvan
