#pragma once
// The texts of the Citations and Contacts tabs and of the two copy buttons,
// built from the settings.

#include <QString>
#include <functional>

#include "gui/about/about_settings.h"

namespace korvan::gui {

QString citations_tab_text(const AboutSettings& settings);
QString copied_citations_text(const AboutSettings& settings);
QString copied_contacts_text(const AboutSettings& settings);

// The width in pixels that a line of text takes in the tab's font.
using TextWidth = std::function<double(const QString&)>;

// The developers' lines line their dashes up in a proportional font: blanks
// on the first lines, blanks and two TABs (stops every `tab_stop` pixels) on the last.
QString contacts_tab_text(const AboutSettings& settings, const TextWidth& width, double tab_stop);

}  // namespace korvan::gui
