#pragma once
// Core's texts are UTF-8 views; Qt's are QStrings.

#include <QString>
#include <string_view>

namespace korvan::gui {

inline QString from_view(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace korvan::gui
