#pragma once
// Lays a math list out into boxes by TeX's rules (The TeXbook, appendix G):
// script styles and sizes, script shifts, fractions on the math axis,
// delimiters that grow with their content, and the spaces between atoms.

#include <QPainterPath>
#include <QString>
#include <vector>

#include "gui/mathtext/math_list.h"

namespace korvan::gui::mathtext {

class MathFonts;

// One drawn piece of a typeset formula. Pixels, y downwards, the formula's
// baseline at y = 0.
struct Ink {
  enum class Kind { Glyphs, Rule, Delimiter };
  Kind kind = Kind::Glyphs;
  QString text;  // the characters drawn; empty for a rule
  QPainterPath path;
  double pixel_size = 0;  // the size the glyphs were set at

  QRectF bounds() const { return path.boundingRect(); }
};

// A laid-out box: its width, its height above and depth below the baseline
// (TeX's sense, so neither is negative) and what is drawn in it.
struct Box {
  double width = 0;
  double height = 0;
  double depth = 0;
  std::vector<Ink> inks;

  // Puts `inner` with its left edge at `x` and its baseline raised by `raise`.
  void place(const Box& inner, double x, double raise);
  QRectF ink_bounds() const;
};

// Typesets `list` in text style with the body font at `pixel_size` pixels per em.
Box typeset(const MathList& list, MathFonts& fonts, double pixel_size);

}  // namespace korvan::gui::mathtext
