#pragma once
// Korvan's icon, drawn from the same SVG that is installed for the desktop.

#include <QIcon>

namespace korvan::gui {

// The icon at the usual sizes, rendered from the SVG with Qt SVG: no icon
// engine plugin is needed at run time.
QIcon application_icon();

}  // namespace korvan::gui
