#pragma once
// Turns one TeX formula into a transparent PNG and back into an image that a
// text area can embed.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace korvan::gui::mathtext {

struct RenderedFormula {
  QByteArray png;  // empty when the formula could not be typeset
  QImage image;    // the PNG decoded; null when it could not
  QString error;   // why not
};

// The formula after the replacements it gets before typesetting:
// \ddagger becomes the character ‡, \text{ becomes \mathrm{.
QString prepare_formula(const QString& formula);

// Typesets `formula` ("$...$") in black on a fully transparent background,
// cropped to its ink with a small margin, the PNG tagged with `dpi`.
RenderedFormula render_formula(const QString& formula, double points = 7.0, double dpi = 170.0);

}  // namespace korvan::gui::mathtext
