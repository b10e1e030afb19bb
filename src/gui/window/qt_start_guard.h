#pragma once
// Qt's messages around the start of the desktop program. While the
// QApplication is made they are held: a display that is named but cannot be
// reached gives Qt's warnings and a fatal message, which become one line and
// exit code 1. Afterwards they go to Qt's own handler as before, and one that
// ends the program is said in the program's words.

#include <string>

namespace korvan::gui {

// Installs the handler; `program` is how the hint names the program
// (program_to_start).
void hold_qt_messages_while_starting(std::string program);
// The QApplication exists: the held messages go out.
void qt_started();

}  // namespace korvan::gui
