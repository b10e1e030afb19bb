#include "gui/mathtext/math_layout.h"

#include <QRawFont>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>

#include "gui/mathtext/math_fonts.h"

namespace korvan::gui::mathtext {

void Box::place(const Box& inner, double x, double raise) {
  for (const Ink& ink : inner.inks) {
    Ink moved = ink;
    moved.path.translate(x, -raise);
    inks.push_back(std::move(moved));
  }
  height = std::max(height, inner.height + raise);
  depth = std::max(depth, inner.depth - raise);
}

QRectF Box::ink_bounds() const {
  QRectF bounds;
  for (const Ink& ink : inks) bounds = bounds.united(ink.bounds());
  return bounds;
}

namespace {

// TeX's four styles; a cramped style raises superscripts less.
struct Style {
  int level = 1;  // 0 display, 1 text, 2 script, 3 scriptscript
  bool cramped = false;

  double scale() const { return level <= 1 ? 1.0 : level == 2 ? 0.7 : 0.5; }
  bool is_script() const { return level >= 2; }
  Style superscript() const { return {level <= 1 ? 2 : 3, cramped}; }
  Style subscript() const { return {level <= 1 ? 2 : 3, true}; }
  Style numerator() const { return {std::min(level + 1, 3), cramped}; }
  Style denominator() const { return {std::min(level + 1, 3), true}; }
};

// Space between neighbouring atoms in mu (1/18 em): 3 thin, 4 medium,
// 5 thick; a negative entry applies in display and text style only.
constexpr int kNone = 0, kThin = 3, kMedium = 4, kThick = 5;
constexpr std::array<std::array<int, 8>, 8> kAtomSpacing{{
    // Ord    Op      Bin       Rel      Open      Close   Punct   Inner
    {kNone, kThin, -kMedium, -kThick, kNone, kNone, kNone, -kThin},        // Ord
    {kThin, kThin, kNone, -kThick, kNone, kNone, kNone, -kThin},           // Op
    {-kMedium, -kMedium, kNone, kNone, -kMedium, kNone, kNone, -kMedium},  // Bin
    {-kThick, -kThick, kNone, kNone, -kThick, kNone, kNone, -kThick},      // Rel
    {kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone},              // Open
    {kNone, kThin, -kMedium, -kThick, kNone, kNone, kNone, -kThin},        // Close
    {-kThin, -kThin, kNone, -kThin, -kThin, -kThin, -kThin, -kThin},       // Punct
    {-kThin, kThin, -kMedium, -kThick, -kThin, kNone, -kThin, -kThin},     // Inner
}};

double atom_space_mu(AtomClass left, AtomClass right, Style style) {
  const int entry = kAtomSpacing[static_cast<size_t>(left)][static_cast<size_t>(right)];
  if (entry < 0) return style.is_script() ? 0.0 : -entry;
  return entry;
}

bool makes_bin_ordinary(AtomClass before) {
  return before == AtomClass::Bin || before == AtomClass::Op || before == AtomClass::Rel || before == AtomClass::Open ||
         before == AtomClass::Punct;
}

// TeX's \delimiterfactor 901 and \delimitershortfall 5pt at 10pt,
// \nulldelimiterspace 1.2pt and \scriptspace 0.5pt.
constexpr double kDelimiterFactor = 901.0 / 1000.0;
constexpr double kDelimiterShortfallEm = 0.5;
constexpr double kNullDelimiterSpaceEm = 0.12;
constexpr double kScriptSpaceEm = 0.05;

class Typesetter {
 public:
  Typesetter(MathFonts& fonts, double pixel_size) : fonts_(fonts), base_size_(pixel_size) {}

  Box hlist(const MathList& list, Style style) {
    const std::vector<AtomClass> kinds = atom_classes(list);
    const double mu = size(style) / 18.0;
    Box out;
    double x = 0;
    int previous = -1;
    for (size_t i = 0; i < list.size(); ++i) {
      const Atom& atom = list[i];
      if (const auto* kern = std::get_if<Kern>(&atom.nucleus)) {
        x += kern->em * size(style);
        continue;
      }
      if (previous >= 0) x += atom_space_mu(kinds[static_cast<size_t>(previous)], kinds[i], style) * mu;
      const Box box = atom_box(atom, style);
      out.place(box, x, 0);
      x += box.width;
      previous = static_cast<int>(i);
    }
    out.width = x;
    return out;
  }

 private:
  MathFonts& fonts_;
  double base_size_;

  double size(Style style) const { return base_size_ * style.scale(); }
  MathFontParameters parameters(Style style) { return fonts_.parameters(size(style)); }

  // TeX's rules 5 and 6: a Bin with nothing to operate on is an Ord.
  static std::vector<AtomClass> atom_classes(const MathList& list) {
    std::vector<AtomClass> kinds(list.size(), AtomClass::Ord);
    int previous = -1;
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i].is_kern()) continue;
      AtomClass kind = list[i].kind;
      const AtomClass* before = previous >= 0 ? &kinds[static_cast<size_t>(previous)] : nullptr;
      if (kind == AtomClass::Bin && (!before || makes_bin_ordinary(*before))) kind = AtomClass::Ord;
      if ((kind == AtomClass::Rel || kind == AtomClass::Close || kind == AtomClass::Punct) && before &&
          *before == AtomClass::Bin) {
        kinds[static_cast<size_t>(previous)] = AtomClass::Ord;
      }
      kinds[i] = kind;
      previous = static_cast<int>(i);
    }
    if (previous >= 0 && kinds[static_cast<size_t>(previous)] == AtomClass::Bin) {
      kinds[static_cast<size_t>(previous)] = AtomClass::Ord;
    }
    return kinds;
  }

  Box atom_box(const Atom& atom, Style style) {
    double italic_correction = 0;
    bool single_character = false;
    Box nucleus;
    if (const auto* glyphs = std::get_if<Glyphs>(&atom.nucleus)) {
      nucleus = glyph_box(*glyphs, size(style), &italic_correction);
      single_character = glyphs->text.size() == 1 && atom.kind != AtomClass::Op;
    } else if (const auto* group = std::get_if<Group>(&atom.nucleus)) {
      nucleus = hlist(group->body, style);
    } else if (const auto* fraction = std::get_if<Fraction>(&atom.nucleus)) {
      nucleus = fraction_box(*fraction, style);
    } else if (const auto* delimited = std::get_if<Delimited>(&atom.nucleus)) {
      nucleus = delimited_box(*delimited, style);
    }
    // The italic correction keeps a slanted letter off what follows it;
    // a subscript tucks back under it.
    nucleus.width += italic_correction;
    if (!atom.superscript && !atom.subscript) return nucleus;
    return with_scripts(std::move(nucleus), single_character, italic_correction, atom, style);
  }

  Box glyph_box(const Glyphs& glyphs, double pixel_size, double* italic_correction) {
    const QRawFont& font = fonts_.face(pixel_size);
    const QList<quint32> indexes = font.glyphIndexesForString(glyphs.text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(indexes, QRawFont::KernedAdvances);
    QPainterPath path;
    double x = 0;
    for (qsizetype i = 0; i < indexes.size(); ++i) {
      path.addPath(font.pathForGlyph(indexes[i]).translated(x, 0));
      x += advances[i].x();
    }
    // Slanted about the baseline: y grows downwards, so ink above it moves right.
    if (glyphs.italic) path = QTransform(1, 0, -MathFonts::ITALIC_SLANT, 1, 0, 0).map(path);
    Box box;
    box.width = x;
    const QRectF ink = path.boundingRect();
    if (!path.isEmpty()) {
      box.height = std::max(0.0, -ink.top());
      box.depth = std::max(0.0, ink.bottom());
      box.inks.push_back(Ink{Ink::Kind::Glyphs, glyphs.text, path, pixel_size});
    }
    if (italic_correction && glyphs.italic && !path.isEmpty()) *italic_correction = std::max(0.0, ink.right() - x);
    return box;
  }

  // TeX's rule 18: where superscripts and subscripts go.
  Box with_scripts(Box nucleus, bool single_character, double italic_correction, const Atom& atom, Style style) {
    const MathFontParameters p = parameters(style);
    const double script_space = kScriptSpaceEm * size(style);
    double raise = single_character ? 0.0 : nucleus.height - parameters(style.superscript()).sup_drop;
    double drop = single_character ? 0.0 : nucleus.depth + parameters(style.subscript()).sub_drop;

    Box out;
    out.place(nucleus, 0, 0);
    double width = nucleus.width;
    if (!atom.superscript) {
      Box sub = hlist(*atom.subscript, style.subscript());
      drop = std::max({drop, p.sub1, sub.height - 0.8 * p.x_height});
      out.place(sub, nucleus.width - italic_correction, -drop);
      width = std::max(width, nucleus.width - italic_correction + sub.width + script_space);
      out.width = width;
      return out;
    }
    Box sup = hlist(*atom.superscript, style.superscript());
    const double sup_shift = style.level == 0 && !style.cramped ? p.sup1 : style.cramped ? p.sup3 : p.sup2;
    raise = std::max({raise, sup_shift, sup.depth + 0.25 * p.x_height});
    if (atom.subscript) {
      Box sub = hlist(*atom.subscript, style.subscript());
      drop = std::max(drop, p.sub2);
      const double gap = 4.0 * p.rule_thickness;
      if ((raise - sup.depth) - (sub.height - drop) < gap) {
        drop = gap - raise + sup.depth + sub.height;
        const double lift = 0.8 * p.x_height - (raise - sup.depth);
        if (lift > 0) {
          raise += lift;
          drop -= lift;
        }
      }
      out.place(sub, nucleus.width - italic_correction, -drop);
      width = std::max(width, nucleus.width - italic_correction + sub.width + script_space);
    }
    out.place(sup, nucleus.width, raise);
    out.width = std::max(width, nucleus.width + sup.width + script_space);
    return out;
  }

  // TeX's rule 15: numerator and denominator centred over a bar on the axis.
  Box fraction_box(const Fraction& fraction, Style style) {
    const MathFontParameters p = parameters(style);
    const Box numerator = hlist(fraction.numerator, style.numerator());
    const Box denominator = hlist(fraction.denominator, style.denominator());
    const double theta = p.rule_thickness;
    const bool display = style.level == 0;
    double raise = display ? p.num1 : p.num2;
    double drop = display ? p.denom1 : p.denom2;
    const double clearance = display ? 3.0 * theta : theta;
    const double above_bar = (raise - numerator.depth) - (p.axis_height + theta / 2.0);
    if (above_bar < clearance) raise += clearance - above_bar;
    const double below_bar = (p.axis_height - theta / 2.0) - (denominator.height - drop);
    if (below_bar < clearance) drop += clearance - below_bar;

    const double pad = kNullDelimiterSpaceEm * size(style);
    const double width = std::max(numerator.width, denominator.width);
    Box out;
    out.place(numerator, pad + (width - numerator.width) / 2.0, raise);
    out.place(denominator, pad + (width - denominator.width) / 2.0, -drop);
    QPainterPath bar;
    bar.addRect(QRectF(pad, -(p.axis_height + theta / 2.0), width, theta));
    out.inks.push_back(Ink{Ink::Kind::Rule, QString(), bar, size(style)});
    out.height = std::max(out.height, p.axis_height + theta / 2.0);
    out.width = width + 2.0 * pad;
    return out;
  }

  // TeX's rule 19: delimiters centred on the axis, tall enough to cover
  // nine tenths of the body, at most 5pt short of it.
  Box delimited_box(const Delimited& delimited, Style style) {
    const MathFontParameters p = parameters(style);
    const Box body = hlist(delimited.body, style);
    const double reach = std::max(body.height - p.axis_height, body.depth + p.axis_height);
    const double wanted = std::max(2.0 * reach * kDelimiterFactor, 2.0 * reach - kDelimiterShortfallEm * size(style));
    const Box left = delimiter_box(delimited.left, wanted, style);
    const Box right = delimiter_box(delimited.right, wanted, style);
    Box out;
    out.place(left, 0, 0);
    out.place(body, left.width, 0);
    out.place(right, left.width + body.width, 0);
    out.width = left.width + body.width + right.width;
    return out;
  }

  Box delimiter_box(const QString& delimiter, double wanted_height, Style style) {
    const MathFontParameters p = parameters(style);
    Box box;
    if (delimiter.isEmpty()) {
      box.width = kNullDelimiterSpaceEm * size(style);
      return box;
    }
    const Box glyph = glyph_box(Glyphs{delimiter, false}, size(style), nullptr);
    if (glyph.inks.empty()) return glyph;
    QPainterPath path = glyph.inks.front().path;
    const QRectF ink = path.boundingRect();
    // Grown delimiters get longer much faster than they get wider, as the
    // larger sizes of a math font do.
    const double stretch = std::max(1.0, wanted_height / ink.height());
    const double widen = std::sqrt(stretch);
    path = QTransform::fromScale(widen, stretch).map(path);
    const QRectF grown = path.boundingRect();
    path.translate(0, -p.axis_height - grown.center().y());
    const QRectF placed = path.boundingRect();
    box.width = glyph.width * widen;
    box.height = std::max(0.0, -placed.top());
    box.depth = std::max(0.0, placed.bottom());
    box.inks.push_back(Ink{Ink::Kind::Delimiter, delimiter, path, size(style)});
    return box;
  }
};

}  // namespace

Box typeset(const MathList& list, MathFonts& fonts, double pixel_size) {
  return Typesetter(fonts, pixel_size).hlist(list, Style{1, false});
}

}  // namespace korvan::gui::mathtext
