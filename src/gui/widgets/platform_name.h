#pragma once
// The operating system's name as the program tells platforms apart:
// "Windows", "Darwin" (macOS) or the kernel's name ("Linux", ...).

#include <QString>

namespace korvan::gui {

QString platform_system();

}  // namespace korvan::gui
