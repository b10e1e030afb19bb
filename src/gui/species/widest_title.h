#pragma once
// The width of the widest of many chooser items without laying out each one:
// a list past a thousand items is sized from it (laying out 100,000 items
// one by one takes about 0.4 s).

#include <QFontMetrics>
#include <QStringList>

namespace korvan::gui {

// The widest of `items`, in pixels in `metrics`' font as Qt lays the text
// out, or a little wider. Items that differ only in their digits ("17 · step
// 17 of the scan") are laid out once: where the font's digits differ in width
// their spread, measured in the font, is added. A line end at an item's end
// is not drawn, and does not count.
int widest_title(const QStringList& items, const QFontMetrics& metrics);

}  // namespace korvan::gui
