#include "plot/offscreen_application.h"

#include <QApplication>
#include <cstdio>

#include "core/report/desktop_command_line.h"
#include "plot/qt_messages.h"

namespace korvan::plot {
namespace {

// Qt's messages stay out of the command's output, but for one that ends the
// program, which would otherwise end it without a word.
void quiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (qt_message_ends_program(type)) std::fputs(qt_ended_message("korvan-cli", message.toStdString()).c_str(), stderr);
}

char program_name[] = "korvan-cli";
char platform_option[] = "-platform";
char platform_name[] = "offscreen";

}  // namespace

OffscreenApplication::OffscreenApplication() {
  if (QCoreApplication::instance()) return;
  qInstallMessageHandler(quiet);
  arguments_ = {program_name, platform_option, platform_name, nullptr};
  argument_count_ = 3;
  application_ = std::make_unique<QApplication>(argument_count_, arguments_.data());
}

OffscreenApplication::~OffscreenApplication() = default;

}  // namespace korvan::plot
