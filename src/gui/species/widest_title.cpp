#include "gui/species/widest_title.h"

#include <algorithm>
#include <vector>

namespace korvan::gui {

namespace {

constexpr int UNKNOWN = -1;
constexpr int SHAPED = -2;

// Whether a character's advance adds up with its neighbours' (a printable
// character of a script that neither joins nor reorders its letters), so that
// a title of such characters is measured from a table. A tab moves to the next
// tab stop; a line separator starts a second line; a combining mark, a joiner,
// half a surrogate pair or a letter of a joining script (Arabic, Devanagari,
// Hangul jamo) is shaped with its neighbours: a title holding one is laid out.
bool adds_up(QChar c) {
  switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
      return false;
    default:
      break;
  }
  switch (c.script()) {
    case QChar::Script_Common:
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
      return true;
    default:
      return false;
  }
}

}  // namespace

int widest_title(const QStringList& items, const QFontMetrics& metrics) {
  std::vector<int> advances(0x10000, UNKNOWN);  // by UTF-16 unit, filled as met
  int widest = 0;
  for (const QString& item : items) {
    qsizetype length = item.size();
    while (length > 0 && (item[length - 1] == u'\n' || item[length - 1] == u'\r')) --length;
    int width = 0;
    for (qsizetype at = 0; at < length; ++at) {
      int& advance = advances[item[at].unicode()];
      if (advance == UNKNOWN) advance = adds_up(item[at]) ? metrics.horizontalAdvance(item[at]) : SHAPED;
      if (advance == SHAPED) {
        width = metrics.horizontalAdvance(item, static_cast<int>(length));
        break;
      }
      width += advance;
    }
    widest = std::max(widest, width);
  }
  return widest;
}

}  // namespace korvan::gui
