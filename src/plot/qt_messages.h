#pragma once
// Qt's messages that end the program: a fatal one, and a warning or critical
// one that QT_FATAL_WARNINGS (or a critical one that QT_FATAL_CRITICALS)
// makes fatal. Qt aborts after its message handler returns; a handler that
// keeps Qt's messages quiet must still say why the program ends.

#include <QtGlobal>

namespace korvan::plot {

bool qt_message_ends_program(QtMsgType type);

}  // namespace korvan::plot
