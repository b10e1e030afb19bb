#include "plot/qt_messages.h"

namespace korvan::plot {

bool qt_message_ends_program(QtMsgType type) {
  const auto set = [](const char* name) { return !qEnvironmentVariableIsEmpty(name); };
  switch (type) {
    case QtFatalMsg:
      return true;
    case QtCriticalMsg:
      return set("QT_FATAL_CRITICALS") || set("QT_FATAL_WARNINGS");
    case QtWarningMsg:
      return set("QT_FATAL_WARNINGS");
    default:
      return false;
  }
}

}  // namespace korvan::plot
