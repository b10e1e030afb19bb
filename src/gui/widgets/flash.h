#pragma once
// The short colour flash that marks an entry box holding a bad value.

class QLineEdit;

namespace korvan::gui {

inline constexpr const char* FLASH_COLOUR = "#ffecec";

// Colours the box's background "#ffecec" and gives it back its earlier
// background `ms` milliseconds later. A box flashed again before that keeps
// its colour from before the first flash, and the latest flash restores it.
void flash_background(QLineEdit& box, int ms);

}  // namespace korvan::gui
