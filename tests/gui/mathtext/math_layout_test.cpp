#include "gui/mathtext/math_layout.h"

#include <gtest/gtest.h>

#include "gui/mathtext/math_fonts.h"
#include "gui/mathtext/math_parser.h"
#include "support/gui/qt_application.h"

namespace korvan::gui::mathtext {
namespace {

// 7 pt at 170 dpi, the size of the About window's formulas.
constexpr double kPixelSize = 7.0 * 170.0 / 72.0;

class MathLayout : public ::testing::Test {
 protected:
  MathFonts fonts;

  Box set(const char* formula) {
    const ParsedFormula parsed = parse_formula(QString::fromUtf8(formula));
    EXPECT_TRUE(parsed.list.has_value()) << parsed.error.toStdString();
    return typeset(parsed.list.value_or(MathList{}), fonts, kPixelSize);
  }

  static const Ink& ink(const Box& box, const QString& text, int occurrence = 0) {
    for (const Ink& item : box.inks) {
      if (item.text == text && occurrence-- == 0) return item;
    }
    ADD_FAILURE() << "no ink " << text.toStdString();
    static const Ink none;
    return none;
  }

  static const Ink& rule(const Box& box) {
    for (const Ink& item : box.inks) {
      if (item.kind == Ink::Kind::Rule) return item;
    }
    ADD_FAILURE() << "no fraction bar";
    static const Ink none;
    return none;
  }
};

TEST_F(MathLayout, UsesTheDejaVuFace) { EXPECT_EQ(fonts.family(), QStringLiteral("DejaVu Sans")); }

TEST_F(MathLayout, SuperscriptSitsAboveTheBaselineAndSubscriptBelow) {
  const Box sup = set("$x^2$");
  const QRectF two = ink(sup, "2").bounds();
  EXPECT_LT(two.bottom(), 0.0) << "the superscript's foot is above the baseline";
  EXPECT_GE(two.left(), ink(sup, "x").bounds().right() - 1.0);
  EXPECT_LT(ink(sup, "2").pixel_size, kPixelSize * 0.75);

  const Box sub = set("$x_2$");
  const QRectF low = ink(sub, "2").bounds();
  EXPECT_GT(low.bottom(), 0.0) << "the subscript's foot is below the baseline";
  EXPECT_GT(low.top(), two.top()) << "a subscript sits lower than a superscript";
}

TEST_F(MathLayout, BothScriptsOnOneBaseShareAColumnWithoutTouching) {
  const Box box = set("$V_m^{\\Delta}$");
  const QRectF sup = ink(box, "Δ").bounds();
  const QRectF sub = ink(box, "m").bounds();
  EXPECT_LT(sup.bottom(), sub.top()) << "superscript and subscript overlap";
  EXPECT_LT(sup.bottom(), 0.0);
  EXPECT_GT(sub.bottom(), 0.0);
  // The subscript tucks under the slanted V, the superscript clears it.
  EXPECT_LE(sub.left(), sup.left() + 0.5);
}

TEST_F(MathLayout, FractionBarSitsOnTheMathAxisBetweenItsParts) {
  const Box alone = set("$k_B\\,T$");
  const Box box = set("$\\frac{k_B\\,T}{h}$");
  const MathFontParameters p = fonts.parameters(kPixelSize);
  const QRectF bar = rule(box).bounds();
  EXPECT_NEAR(-bar.center().y(), p.axis_height, 0.01);
  EXPECT_NEAR(bar.height(), p.rule_thickness, 0.01);
  EXPECT_LT(ink(box, "k").bounds().bottom(), bar.top()) << "numerator above the bar";
  EXPECT_LT(ink(box, "B").bounds().bottom(), bar.top()) << "numerator's subscript above the bar";
  EXPECT_GT(ink(box, "h").bounds().top(), bar.bottom()) << "denominator below the bar";
  EXPECT_GT(box.height + box.depth, alone.height + alone.depth);
  // The narrow denominator is centred under the wider numerator.
  const QRectF h = ink(box, "h").bounds();
  EXPECT_NEAR(h.center().x(), bar.center().x(), 0.15 * h.width() + 0.5);
  EXPECT_GE(bar.width(), ink(box, "T").bounds().right() - ink(box, "k").bounds().left() - 1.0);
}

TEST_F(MathLayout, DelimitersGrowWithAFractionInside) {
  const Box plain = set("$\\left(x\\right)$");
  const Box tall = set("$\\left(-\\frac{\\Delta G}{R\\,T}\\right)$");
  const QRectF small_paren = ink(plain, "(").bounds();
  const QRectF big_paren = ink(tall, "(").bounds();
  EXPECT_GT(big_paren.height(), 1.4 * small_paren.height());
  // They cover the fraction and stay centred on the axis.
  const double axis = fonts.parameters(kPixelSize).axis_height;
  EXPECT_NEAR(-big_paren.center().y(), axis, 0.01);
  EXPECT_NEAR(-ink(tall, ")").bounds().center().y(), axis, 0.01);
  const QRectF bar = rule(tall).bounds();
  EXPECT_LE(big_paren.top(), ink(tall, "Δ").bounds().top() + 0.1 * kPixelSize);
  EXPECT_GE(big_paren.bottom(), ink(tall, "R").bounds().bottom() - 0.1 * kPixelSize);
  EXPECT_LT(big_paren.right(), bar.left());
  EXPECT_GT(ink(tall, ")").bounds().left(), bar.right());
}

TEST_F(MathLayout, SpacesFollowTheAtomClasses) {
  auto gap = [&](const char* formula, const QString& left, const QString& right) {
    const Box box = set(formula);
    return ink(box, right).bounds().left() - ink(box, left).bounds().right();
  };
  const double mu = kPixelSize / 18.0;
  // Braces make an Ord of the same glyph, one that takes no space around it.
  const double touching = gap("$a{+}b$", "a", "+");
  // A binary operator gets a medium space (4 mu) on each side, a relation a thick one (5 mu).
  EXPECT_NEAR(gap("$a+b$", "a", "+") - touching, 4.0 * mu, 0.01);
  EXPECT_NEAR(gap("$a=b$", "a", "=") - gap("$a{=}b$", "a", "="), 5.0 * mu, 0.01);
  // A sign with nothing before it, or after a relation, is no operator.
  EXPECT_NEAR(gap("$-b$", "−", "b"), gap("${-}b$", "−", "b"), 0.01);
  EXPECT_NEAR(gap("$a=-b$", "−", "b"), gap("$a={-}b$", "−", "b"), 0.01);
  // Medium and thick spaces vanish in scripts.
  EXPECT_NEAR(gap("$x^{a+b}$", "a", "+"), gap("$x^{a{+}b}$", "a", "+"), 0.01);
  EXPECT_NEAR(gap("$x^{a=b}$", "a", "="), gap("$x^{a{=}b}$", "a", "="), 0.01);
  // \, adds three mu, \! takes them away again.
  EXPECT_NEAR(gap("$a\\,b$", "a", "b") - gap("$ab$", "a", "b"), 3.0 * mu, 0.01);
  EXPECT_NEAR(gap("$\\exp\\!\\left(x\\right)$", "exp", "("), gap("$\\exp\\left(x\\right)$", "exp", "(") - 3.0 * mu,
              0.01);
}

TEST_F(MathLayout, ScriptsAreSetSmallerAndOperatorNamesAtFullSize) {
  const Box box = set("$k_{\\mathrm{TST}}\\,\\exp\\frac{a_b}{c}$");
  EXPECT_DOUBLE_EQ(ink(box, "TST").pixel_size, kPixelSize * 0.7);
  EXPECT_DOUBLE_EQ(ink(box, "exp").pixel_size, kPixelSize);
  // Text-style fractions set their parts in script size, their scripts smaller still.
  EXPECT_DOUBLE_EQ(ink(box, "a").pixel_size, kPixelSize * 0.7);
  EXPECT_DOUBLE_EQ(ink(box, "b").pixel_size, kPixelSize * 0.5);
}

}  // namespace
}  // namespace korvan::gui::mathtext
