#include "gui/about/about_texts.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace korvan::gui {

namespace {

QString bullet(const QString& text) { return QStringLiteral(" • ") + text; }

// Where the text continues after `prefix` and two TABs.
double after_two_tabs(const QString& prefix, const TextWidth& width, double tab_stop) {
  const double start = width(prefix);
  return (std::floor(start / tab_stop) + 2.0) * tab_stop;
}

// Blanks after `prefix` that bring the next character closest to `target`.
QString padded_to(const QString& prefix, double target, const TextWidth& width) {
  QString padded = prefix + u' ';
  while (true) {
    const double now = width(padded);
    const double next = width(padded + u' ');
    if (next > target && target - now <= next - target) return padded;
    if (next > target) return padded + u' ';
    padded += u' ';
  }
}

}  // namespace

QString citations_tab_text(const AboutSettings& s) {
  const QStringList lines{
      QStringLiteral("How to Cite (required for publications using Korvan)"),
      QString(),
      QStringLiteral("I) Velmora:"),
      QStringLiteral("   ") + s.velmora.reference + u' ' + s.velmora.doi_link,
      QString(),
      QStringLiteral("II) Tesquin methodology:"),
      QStringLiteral("   ") + s.tesquin.reference + u' ' + s.tesquin.publisher_link + QStringLiteral("  (doi:") +
          s.tesquin.doi + u')',
      QString(),
      QStringLiteral("Funding"),
      bullet(s.funding),
  };
  return lines.join(u'\n') + u'\n';
}

QString copied_citations_text(const AboutSettings& s) {
  return QStringLiteral("Please cite:\n") + QStringLiteral("1) ") + s.velmora.reference + u' ' + s.velmora.doi_link +
         u'\n' + QStringLiteral("2) ") + s.tesquin.reference + QStringLiteral(" doi:") + s.tesquin.doi + u'\n';
}

QString copied_contacts_text(const AboutSettings& s) {
  QString text = QStringLiteral("Contacts:\n");
  for (const Developer& developer : s.developers) {
    text += (developer.first_name + u':').leftJustified(10) + developer.email + u'\n';
  }
  return text;
}

QString contacts_tab_text(const AboutSettings& s, const TextWidth& width, double tab_stop) {
  QStringList names;
  for (const Developer& developer : s.developers) names << bullet(developer.full_name);
  if (names.isEmpty()) return QStringLiteral("Developers & Contact\n\nRepository\n") + bullet(s.repository_link) + u'\n';

  double widest = 0;
  for (qsizetype i = 0; i + 1 < names.size(); ++i) widest = std::max(widest, width(names[i] + u' '));
  // The last line's blanks push its TABs far enough for the longest name.
  QString last = names.back() + u' ';
  while (after_two_tabs(last, width, tab_stop) < widest) last += u' ';
  const double dash_at = after_two_tabs(last, width, tab_stop);

  QString text = QStringLiteral("Developers & Contact\n");
  for (qsizetype i = 0; i < names.size(); ++i) {
    const bool is_last = i + 1 == names.size();
    const QString lead = is_last ? last + QStringLiteral("\t\t") : padded_to(names[i], dash_at, width);
    text += lead + QStringLiteral("—  ") + s.developers[static_cast<size_t>(i)].email + u'\n';
  }
  text += QStringLiteral("\nRepository\n") + bullet(s.repository_link) + u'\n';
  return text;
}

}  // namespace korvan::gui
