#pragma once
// The width of the widest of many chooser items without laying out each one:
// a list past a thousand items is sized from it (laying out 100,000 titles
// takes about a third of a second).

#include <QFontMetrics>
#include <QStringList>

namespace korvan::gui {

// The widest of `items`, in pixels in `metrics`' font, as Qt lays out an item
// to size a list, or wider (the sum of the characters' advances, without
// kerning). A title's line end is not drawn, and does not count.
int widest_title(const QStringList& items, const QFontMetrics& metrics);

}  // namespace korvan::gui
