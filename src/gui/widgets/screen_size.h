#pragma once
// Window sizes that a screen can hold: a scaled or small display must still
// show a whole window with its buttons.

#include <QSize>

class QWidget;

namespace korvan::gui {

// `wanted`, made no larger than the free area of the screen `window` is on.
QSize within_screen(const QWidget& window, QSize wanted);

}  // namespace korvan::gui
