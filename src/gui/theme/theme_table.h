#pragma once
// The widget themes the program knows, by name.

#include <string_view>
#include <vector>

namespace korvan::gui {

// Makes the named theme the application's style and palette. False, and
// nothing changed, for a name the table does not hold. Needs a QApplication.
bool select_theme(std::string_view name);

// The names of the table, in its order.
std::vector<std::string_view> theme_names();

}  // namespace korvan::gui
