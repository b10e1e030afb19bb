#include "core/report/desktop_command_line.h"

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

std::string no_display_message() {
  return "korvan: no display found (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are unset); "
         "to run without one, start it as QT_QPA_PLATFORM=offscreen korvan\n";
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
