#include "plot/offscreen_application.h"

#include <QApplication>

namespace korvan::plot {
namespace {

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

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
