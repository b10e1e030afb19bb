#pragma once
// What `korvan` does with its command line before it opens a window: the
// version, the usage, the check for a display, and what it says about the
// arguments it does not take. Pure: the program's main only acts on it.

#include <optional>
#include <string>
#include <string_view>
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

// How the hint of the messages below names the program: as it was started
// when that was by a path ("build/src/app/korvan" in a source build, which is
// not on PATH), else "korvan".
std::string program_to_start(const char* argv0);

// The one line printed, with exit code 1, when there is none.
std::string no_display_message(std::string_view program = "korvan");

// The one line printed, with exit code 1, when a display is named but Qt
// cannot connect to it (an X server that is gone, a forwarded display of a
// closed ssh session).
std::string unreachable_display_message(const char* display, const char* wayland_display,
                                        std::string_view program = "korvan");

// What a program that draws with Qt prints when a Qt message ends it (a
// fatal one, or a warning under QT_FATAL_WARNINGS): "{name}: Qt ended the
// program: {message}".
std::string qt_ended_message(std::string_view name, std::string_view message);

// Without a display Qt never sees the command line: an option that is
// neither Korvan's nor one of Qt's gives the usage error of
// unknown_option_message, so that it is exit code 2 with or without one.
std::optional<std::string> unknown_option_without_qt(const std::vector<std::string>& arguments);

// The arguments Qt left: an option Qt does not know gives its usage error
// ("korvan: unknown option --x"), printed with exit code 2; otherwise none.
std::optional<std::string> unknown_option_message(const std::vector<std::string>& remaining);

// Files named on the command line are not loaded into the slots: the note on
// stderr that says so, or none when no file was named.
std::optional<std::string> files_not_loaded_note(const std::vector<std::string>& remaining);

}  // namespace korvan
