#pragma once
// The texts of the About window's Overview, Citations and Contacts tabs and
// of its two copy buttons, built from the About content. UTF-8.

#include <functional>
#include <string>
#include <string_view>

#include "core/report/about_content.h"

namespace korvan {

// Each overview line with its line feed, the last one too.
std::string overview_text(const AboutContent& content);
std::string citations_tab_text(const AboutContent& content);
std::string copied_citations_text(const AboutContent& content);
std::string copied_contacts_text(const AboutContent& content);

// The box of a link that no web browser could open: the address, to copy.
inline constexpr std::string_view LINK_NOT_OPENED_TITLE = "Open link";
std::string link_not_opened_text(std::string_view link);

// The width in pixels that a line of UTF-8 text takes in the tab's font.
using TextWidth = std::function<double(std::string_view)>;

// The developers' lines line their dashes up in a proportional font: blanks
// on the first lines, blanks and two TABs (stops every `tab_stop` pixels) on the last.
std::string contacts_tab_text(const AboutContent& content, const TextWidth& width, double tab_stop);

}  // namespace korvan
