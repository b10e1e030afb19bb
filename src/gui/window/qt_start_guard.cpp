#include "gui/window/qt_start_guard.h"

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "core/report/desktop_command_line.h"
#include "plot/qt_messages.h"

namespace korvan::gui {
namespace {

// Set once on the main thread before the QApplication is made.
QtMessageHandler qt_handler = nullptr;
bool starting = false;
std::string program_hint;
std::vector<std::pair<QtMsgType, QString>> held;

void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (starting && type == QtFatalMsg && message.contains(QStringLiteral("platform plugin"))) {
    std::fputs(
        unreachable_display_message(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), program_hint).c_str(),
        stderr);
    std::_Exit(1);
  }
  if (plot::qt_message_ends_program(type)) {
    std::fputs(qt_ended_message("korvan", message.toStdString()).c_str(), stderr);
    return;
  }
  if (starting) {
    held.emplace_back(type, message);
    return;
  }
  qt_handler(type, context, message);
}

}  // namespace

void hold_qt_messages_while_starting(std::string program) {
  program_hint = std::move(program);
  starting = true;
  qt_handler = qInstallMessageHandler(handle);
}

void qt_started() {
  starting = false;
  for (const auto& [type, message] : held) qt_handler(type, QMessageLogContext(), message);
  held.clear();
}

}  // namespace korvan::gui
