#include "core/report/desktop_command_line.h"

#include <algorithm>

#include "core/version.h"

namespace korvan {

DesktopArguments scan_desktop_arguments(const std::vector<std::string>& arguments) {
  DesktopArguments scanned;
  for (const std::string& argument : arguments) {
    if (argument == "--") break;  // what follows is a file name
    if (argument == "--version") scanned.version = true;
    if (argument == "-h" || argument == "--help") scanned.help = true;
    if (argument == "-platform" || argument == "--platform" || argument.starts_with("-platform=") ||
        argument.starts_with("--platform="))
      scanned.platform_given = true;
  }
  return scanned;
}

std::string desktop_usage() {
  return "Usage: korvan [OPTIONS] [FILE...]\n"
         "\n"
         "Opens " +
         std::string(NAME_AND_VERSION) +
         ", the desktop window that computes the rate constant of one elementary\n"
         "reaction step from the Gaussian or ORCA outputs of its species. Each species slot's\n"
         "Browse loads its file; korvan-cli runs the same computation without a window.\n"
         "\n"
         "Options:\n"
         "  -h, --help    Print this help and exit\n"
         "  --version     Print the version and exit\n"
         "  Qt's own options, such as -platform NAME or -style NAME, are taken too.\n"
         "\n"
         "Files named on the command line are not loaded: load each with its slot's Browse.\n"
         "Without a display, run it with QT_QPA_PLATFORM=offscreen.\n";
}

bool display_available(const char* display, const char* wayland_display, const char* qt_qpa_platform,
                       bool platform_given) {
  const auto set = [](const char* value) { return value != nullptr && *value != '\0'; };
  return set(display) || set(wayland_display) || set(qt_qpa_platform) || platform_given;
}

std::string program_to_start(const char* argv0) {
  const std::string_view started = argv0 ? argv0 : "";
  return started.find('/') == std::string_view::npos ? "korvan" : std::string(started);
}

std::string no_display_message(std::string_view program) {
  return "korvan: no display found (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are unset); "
         "to run without one, start it as QT_QPA_PLATFORM=offscreen " +
         std::string(program) + "\n";
}

std::string unreachable_display_message(const char* display, const char* wayland_display, std::string_view program) {
  const auto set = [](const char* value) { return value != nullptr && *value != '\0'; };
  std::string named;
  if (set(wayland_display)) named = "WAYLAND_DISPLAY=" + std::string(wayland_display);
  if (set(display)) named += (named.empty() ? "" : ", ") + ("DISPLAY=" + std::string(display));
  return "korvan: cannot connect to the display" + (named.empty() ? std::string() : " (" + named + ")") +
         "; to run without one, start it as QT_QPA_PLATFORM=offscreen " + std::string(program) + "\n";
}

std::string qt_ended_message(std::string_view name, std::string_view message) {
  return std::string(name) + ": Qt ended the program: " + std::string(message) + "\n";
}

std::optional<std::string> unknown_option_without_qt(const std::vector<std::string>& arguments) {
  // Qt's options for every program (QGuiApplication and QApplication), the
  // first group with a value after them.
  static const std::vector<std::string_view> WITH_VALUE = {
      "platform", "platformpluginpath", "platformtheme", "plugin",       "qmljsdebugger", "style",    "stylesheet",
      "session",  "qwindowgeometry",    "qwindowicon",   "qwindowtitle", "display",       "geometry", "title",
      "name"};
  static const std::vector<std::string_view> FLAGS = {"reverse", "widgetcount", "nograb",
                                                      "dograb",  "sync",        "qwindowalwaysontop"};
  const auto among = [](const std::vector<std::string_view>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  std::vector<std::string> left;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--") {
      left.insert(left.end(), arguments.begin() + static_cast<std::ptrdiff_t>(i), arguments.end());
      break;
    }
    if (argument == "--version" || argument == "-h" || argument == "--help") continue;
    std::string_view name = argument;
    if (name.starts_with("--"))
      name.remove_prefix(2);
    else if (name.starts_with("-"))
      name.remove_prefix(1);
    const std::string_view bare = name.substr(0, name.find('='));
    if (name.size() < argument.size() && among(WITH_VALUE, bare)) {
      if (bare.size() == name.size()) ++i;  // the value is the next argument
      continue;
    }
    if (name.size() < argument.size() && among(FLAGS, name)) continue;
    left.push_back(argument);
  }
  return unknown_option_message(left);
}

std::optional<std::string> unknown_option_message(const std::vector<std::string>& remaining) {
  for (const std::string& argument : remaining) {
    if (argument == "--") break;
    if (argument.size() > 1 && argument.starts_with('-'))
      return "korvan: unknown option " + argument + "\nRun with --help for more information.\n";
  }
  return std::nullopt;
}

std::optional<std::string> files_not_loaded_note(const std::vector<std::string>& remaining) {
  std::size_t files = 0;
  bool options_ended = false;
  for (const std::string& argument : remaining) {
    if (!options_ended && argument == "--") {
      options_ended = true;
      continue;
    }
    ++files;
  }
  if (files == 0) return std::nullopt;
  return std::string("korvan: ") +
         (files == 1 ? "the file named on the command line is" : "files named on the command line are") +
         " not loaded; load each with its species slot's Browse\n";
}

}  // namespace korvan
