#pragma once
// The faces a formula is drawn in and the font parameters that TeX's layout
// rules need, scaled for each size.

#include <QRawFont>
#include <QString>
#include <map>

namespace korvan::gui::mathtext {

// Lengths in pixels at one size, positive upwards from the baseline.
struct MathFontParameters {
  double em = 0;
  double x_height = 0;
  double axis_height = 0;               // centre of the minus sign: fraction bars and delimiters sit on it
  double rule_thickness = 0;            // fraction bars
  double sup1 = 0, sup2 = 0, sup3 = 0;  // superscript raise: display, text, cramped
  double sub1 = 0, sub2 = 0;            // subscript drop: alone, with a superscript
  double sup_drop = 0, sub_drop = 0;    // script shifts below/above a boxed nucleus
  double num1 = 0, num2 = 0;            // numerator raise: display, text
  double denom1 = 0, denom2 = 0;        // denominator drop: display, text
};

// DejaVu Sans, the face Debian ships as fonts-dejavu-core. Italic letters are
// its upright glyphs slanted by ITALIC_SLANT, so that a formula looks the same
// whether or not an oblique face (fonts-dejavu-extra) is installed.
// Not thread-safe: one instance per typesetting run on one thread.
class MathFonts {
 public:
  // The horizontal shift per unit of height of an italic letter (about 11°,
  // as fontconfig slants a face that has no oblique).
  static constexpr double ITALIC_SLANT = 0.2;

  MathFonts();

  // The upright face at `pixel_size` pixels per em.
  const QRawFont& face(double pixel_size);
  MathFontParameters parameters(double pixel_size);

  QString family() const { return upright_.familyName(); }

 private:
  QRawFont upright_;
  std::map<long, QRawFont> sized_;
};

}  // namespace korvan::gui::mathtext
