#include "gui/mathtext/math_parser.h"

#include <gtest/gtest.h>

#include "gui/mathtext/formula_renderer.h"
#include "support/gui/about_formulas.h"

namespace korvan::gui::mathtext {
namespace {

const Glyphs& glyphs_of(const Atom& atom) { return std::get<Glyphs>(atom.nucleus); }

MathList parse_ok(const QString& formula) {
  ParsedFormula parsed = parse_formula(formula);
  EXPECT_TRUE(parsed.list.has_value()) << parsed.error.toStdString();
  return parsed.list.value_or(MathList{});
}

TEST(MathParser, ParsesEveryFormulaOfTheAboutWindow) {
  for (const QString& formula : testing_support::kAboutFormulas) {
    const ParsedFormula parsed = parse_formula(prepare_formula(formula));
    EXPECT_TRUE(parsed.list.has_value()) << formula.toStdString() << ": " << parsed.error.toStdString();
  }
}

TEST(MathParser, LettersAreItalicDigitsAndOperatorsUpright) {
  const MathList list = parse_ok(QStringLiteral("$x+2=\\mathrm{TST}$"));
  ASSERT_EQ(list.size(), 5u);
  EXPECT_TRUE(glyphs_of(list[0]).italic);
  EXPECT_EQ(list[1].kind, AtomClass::Bin);
  EXPECT_FALSE(glyphs_of(list[1]).italic);
  EXPECT_FALSE(glyphs_of(list[2]).italic);
  EXPECT_EQ(list[3].kind, AtomClass::Rel);
  // \mathrm sets its letters upright, as one word so the font kerns it.
  const MathList& word = std::get<Group>(list[4].nucleus).body;
  ASSERT_EQ(word.size(), 1u);
  EXPECT_EQ(glyphs_of(word[0]).text, QStringLiteral("TST"));
  EXPECT_FALSE(glyphs_of(word[0]).italic);
}

TEST(MathParser, CommandsBecomeTheirSymbols) {
  struct Case {
    const char* formula;
    QString text;
    AtomClass kind;
    bool italic;
  };
  const Case cases[] = {
      {"$\\kappa$", QStringLiteral("κ"), AtomClass::Ord, true},
      {"$\\eta$", QStringLiteral("η"), AtomClass::Ord, true},
      {"$\\Delta$", QStringLiteral("Δ"), AtomClass::Ord, false},
      {"$\\Omega$", QStringLiteral("Ω"), AtomClass::Ord, false},
      {"$\\approx$", QStringLiteral("≈"), AtomClass::Rel, false},
      {"$\\cdot$", QStringLiteral("⋅"), AtomClass::Bin, false},
      {"$-$", QStringLiteral("−"), AtomClass::Bin, false},
      {"$\\exp$", QStringLiteral("exp"), AtomClass::Op, false},
      {"$\\ln$", QStringLiteral("ln"), AtomClass::Op, false},
      {"$‡$", QStringLiteral("‡"), AtomClass::Ord, false},
      {"$,$", QStringLiteral(","), AtomClass::Punct, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    const MathList list = parse_ok(QString::fromUtf8(c.formula));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].kind, c.kind);
    EXPECT_EQ(glyphs_of(list[0]).text, c.text);
    EXPECT_EQ(glyphs_of(list[0]).italic, c.italic);
  }
}

TEST(MathParser, SpacingCommandsAreKernsInEms) {
  const MathList list = parse_ok(QStringLiteral("$\\,\\;\\!\\quad\\qquad$"));
  const double expected[] = {3.0 / 18.0, 5.0 / 18.0, -3.0 / 18.0, 1.0, 2.0};
  ASSERT_EQ(list.size(), 5u);
  for (size_t i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(std::get<Kern>(list[i].nucleus).em, expected[i]);
}

TEST(MathParser, BothScriptsHangOnOneBase) {
  const MathList list = parse_ok(QStringLiteral("$V_m^{\\,\\Delta \\nu}$"));
  ASSERT_EQ(list.size(), 1u);
  ASSERT_TRUE(list[0].subscript && list[0].superscript);
  EXPECT_EQ(glyphs_of(list[0]).text, QStringLiteral("V"));
  EXPECT_EQ(glyphs_of(list[0].subscript->front()).text, QStringLiteral("m"));
  ASSERT_EQ(list[0].superscript->size(), 3u);
  EXPECT_TRUE(list[0].superscript->front().is_kern());
}

TEST(MathParser, FractionsAndDelimitersNest) {
  const MathList list = parse_ok(QStringLiteral("$\\left(-\\frac{a}{b}\\right)$"));
  ASSERT_EQ(list.size(), 1u);
  const auto& delimited = std::get<Delimited>(list[0].nucleus);
  EXPECT_EQ(delimited.left, QStringLiteral("("));
  EXPECT_EQ(delimited.right, QStringLiteral(")"));
  ASSERT_EQ(delimited.body.size(), 2u);
  const auto& fraction = std::get<Fraction>(delimited.body[1].nucleus);
  EXPECT_EQ(glyphs_of(fraction.numerator.front()).text, QStringLiteral("a"));
  EXPECT_EQ(glyphs_of(fraction.denominator.front()).text, QStringLiteral("b"));
}

TEST(MathParser, ReportsWhatItCannotRead) {
  struct Case {
    const char* formula;
    const char* error_part;
  };
  const Case cases[] = {
      {"$\\foo{x}$", "unknown command \\foo"},
      {"$\\frac{a}{b$", "missing }"},
      {"$a}$", "unmatched }"},
      {"$\\left( a$", "\\left without \\right"},
      {"$a \\right)$", "\\right without \\left"},
      {"$x^2^3$", "double superscript"},
      {"$x_1_2$", "double subscript"},
      {"$x^$", "missing argument"},
      {"$\\frac{a}$", "missing argument"},
      {"$\\left\\kappa a\\right)$", "no delimiter"},
      {"k_B T", "dollar signs"},
      {"$a$b$", "unexpected $"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    const ParsedFormula parsed = parse_formula(QString::fromUtf8(c.formula));
    EXPECT_FALSE(parsed.list.has_value());
    EXPECT_TRUE(parsed.error.contains(QString::fromUtf8(c.error_part))) << parsed.error.toStdString();
  }
}

}  // namespace
}  // namespace korvan::gui::mathtext
