#include "gui/theme/theme_table.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <array>

#include "gui/theme/clearlooks_style.h"

namespace korvan::gui {

namespace {

struct Theme {
  std::string_view name;
  QStyle* (*make)();  // the new style; QApplication takes it over
};

QStyle* make_clearlooks() { return new ClearlooksStyle; }
QStyle* make_fusion() { return QStyleFactory::create(QStringLiteral("Fusion")); }

constexpr std::array<Theme, 2> THEMES = {{
    {"clearlooks", make_clearlooks},
    {"default", make_fusion},
}};

}  // namespace

bool select_theme(std::string_view name) {
  for (const Theme& theme : THEMES) {
    if (theme.name != name) continue;
    QStyle* style = theme.make();
    QApplication::setStyle(style);
    QApplication::setPalette(style->standardPalette());
    return true;
  }
  return false;
}

std::vector<std::string_view> theme_names() {
  std::vector<std::string_view> names;
  for (const Theme& theme : THEMES) names.push_back(theme.name);
  return names;
}

}  // namespace korvan::gui
