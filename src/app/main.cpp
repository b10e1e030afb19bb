// korvan: the desktop program. Answers --version and --help, and checks for a
// display, before any Qt object exists; then opens the window.
#include <QApplication>
#include <QIcon>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/report/desktop_command_line.h"
#include "core/version.h"
#include "gui/window/application_icon.h"
#include "gui/window/korvan.h"
#include "gui/window/qt_start_guard.h"

namespace {

std::vector<std::string> arguments_after_name(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return arguments;
}

bool has_display(const korvan::DesktopArguments& arguments) {
  return korvan::display_available(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"),
                                   std::getenv("QT_QPA_PLATFORM"), arguments.platform_given);
}

}  // namespace

int main(int argc, char** argv) {
  const korvan::DesktopArguments arguments = korvan::scan_desktop_arguments(arguments_after_name(argc, argv));
  if (arguments.version) {
    std::printf("%s\n", std::string(korvan::NAME_AND_VERSION).c_str());
    return 0;
  }
  if (arguments.help) {
    std::fputs(korvan::desktop_usage().c_str(), stdout);
    return 0;
  }
  const std::string program = korvan::program_to_start(argv[0]);
  if (!has_display(arguments)) {
    if (const auto message = korvan::unknown_option_without_qt(arguments_after_name(argc, argv))) {
      std::fputs(message->c_str(), stderr);
      return 2;
    }
    std::fputs(korvan::no_display_message(program).c_str(), stderr);
    return 1;
  }

  korvan::gui::hold_qt_messages_while_starting(program);
  QApplication application(argc, argv);
  korvan::gui::qt_started();
  // What Qt did not take as its own options.
  std::vector<std::string> remaining;
  const QStringList left = QApplication::arguments();
  for (qsizetype i = 1; i < left.size(); ++i) remaining.push_back(left[i].toStdString());
  if (const auto message = korvan::unknown_option_message(remaining)) {
    std::fputs(message->c_str(), stderr);
    return 2;
  }
  if (const auto note = korvan::files_not_loaded_note(remaining)) std::fputs(note->c_str(), stderr);

  QApplication::setApplicationName(QStringLiteral("Korvan"));
  QApplication::setApplicationVersion(QString::fromUtf8(korvan::VERSION.data(), korvan::VERSION.size()));
  QApplication::setDesktopFileName(QString::fromUtf8(korvan::APPLICATION_ID.data(), korvan::APPLICATION_ID.size()));
  QApplication::setWindowIcon(korvan::gui::application_icon());
  korvan::gui::Korvan window;
  return window.run();
}
