#include "gui/species/widest_title.h"

#include <QHash>
#include <algorithm>

namespace korvan::gui {

namespace {

bool is_ascii_digit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

int widest_title(const QStringList& items, const QFontMetrics& metrics) {
  int narrowest_digit = metrics.horizontalAdvance(u'0');
  int widest_digit = narrowest_digit;
  for (char16_t digit = u'1'; digit <= u'9'; ++digit) {
    narrowest_digit = std::min(narrowest_digit, metrics.horizontalAdvance(QChar(digit)));
    widest_digit = std::max(widest_digit, metrics.horizontalAdvance(QChar(digit)));
  }
  const int digit_spread = widest_digit - narrowest_digit;

  // Each shape (the item with every digit a "0") and its laid-out width.
  QHash<QString, int> shapes;
  int widest = 0;
  for (const QString& item : items) {
    qsizetype length = item.size();
    while (length > 0 && (item[length - 1] == u'\n' || item[length - 1] == u'\r')) --length;
    QString shape = item.left(length);
    int digits = 0;
    for (QChar& c : shape) {
      if (!is_ascii_digit(c)) continue;
      c = u'0';
      ++digits;
    }
    int width = 0;
    if (const auto known = shapes.constFind(shape); known != shapes.constEnd()) {
      width = *known;
    } else {
      width = metrics.horizontalAdvance(item.left(length)) + digits * digit_spread;
      shapes.insert(shape, width);
    }
    widest = std::max(widest, width);
  }
  return widest;
}

}  // namespace korvan::gui
