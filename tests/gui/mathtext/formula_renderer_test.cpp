#include "gui/mathtext/formula_renderer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>

#include "support/gui/about_formulas.h"
#include "support/gui/qt_application.h"

namespace korvan::gui::mathtext {
namespace {

bool row_is_clear(const QImage& image, int y) {
  for (int x = 0; x < image.width(); ++x) {
    if (qAlpha(image.pixel(x, y)) != 0) return false;
  }
  return true;
}

bool column_is_clear(const QImage& image, int x) {
  for (int y = 0; y < image.height(); ++y) {
    if (qAlpha(image.pixel(x, y)) != 0) return false;
  }
  return true;
}

// Whether this process's fonts offer DejaVu Sans's oblique (fonts-dejavu-extra).
bool has_oblique_face() {
  return QFontDatabase::styles(QStringLiteral("DejaVu Sans")).contains(QStringLiteral("Oblique"));
}

// The child's side of the next test: writes each formula's PNG and whether
// an oblique face was there into the folder KORVAN_FORMULA_FOLDER names.
TEST(FormulaPictures, WrittenForTheParent) {
  const QString folder = qEnvironmentVariable("KORVAN_FORMULA_FOLDER");
  if (folder.isEmpty()) GTEST_SKIP() << "run by FormulaPictures.TheSameWithoutAnObliqueFace";
  for (std::size_t i = 0; i < testing_support::kAboutFormulas.size(); ++i) {
    QFile out(QDir(folder).filePath(QString::number(i) + QStringLiteral(".png")));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(render_formula(testing_support::kAboutFormulas[i]).png);
  }
  QFile oblique(QDir(folder).filePath(QStringLiteral("oblique")));
  ASSERT_TRUE(oblique.open(QIODevice::WriteOnly));
  oblique.write(has_oblique_face() ? "yes" : "no");
}

// On a machine without fonts-dejavu-extra the formulas are drawn as they are
// here: a child process whose fontconfig hides the oblique faces renders
// the same pictures, byte for byte.
TEST(FormulaPictures, TheSameWithoutAnObliqueFace) {
  if (!qEnvironmentVariable("KORVAN_FORMULA_FOLDER").isEmpty()) GTEST_SKIP() << "the child";
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString config = folder.filePath(QStringLiteral("fonts.conf"));
  QFile conf(config);
  ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
  const QByteArray system = qEnvironmentVariable("FONTCONFIG_FILE", QStringLiteral("/etc/fonts/fonts.conf")).toUtf8();
  conf.write(
      "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n"
      "  <include ignore_missing=\"yes\">" +
      system +
      "</include>\n"
      "  <selectfont><rejectfont><glob>*Oblique*</glob><glob>*Italic*</glob></rejectfont></selectfont>\n"
      "</fontconfig>\n");
  conf.close();

  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("FONTCONFIG_FILE"), config);
  environment.insert(QStringLiteral("KORVAN_FORMULA_FOLDER"), folder.path());
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  child.setProcessEnvironment(environment);
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=FormulaPictures.WrittenForTheParent")});
  ASSERT_TRUE(child.waitForFinished(60000));
  ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();

  QFile oblique(folder.filePath(QStringLiteral("oblique")));
  ASSERT_TRUE(oblique.open(QIODevice::ReadOnly));
  EXPECT_EQ(oblique.readAll(), "no") << "the child's fonts hide the oblique face";
  for (std::size_t i = 0; i < testing_support::kAboutFormulas.size(); ++i) {
    SCOPED_TRACE(testing_support::kAboutFormulas[i].toStdString());
    QFile picture(folder.filePath(QString::number(i) + QStringLiteral(".png")));
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    EXPECT_EQ(picture.readAll(), render_formula(testing_support::kAboutFormulas[i]).png);
  }
}

TEST(FormulaRenderer, EachAboutFormulaBecomesATransparentPngWithBlackInk) {
  for (const QString& formula : testing_support::kAboutFormulas) {
    SCOPED_TRACE(formula.toStdString());
    const RenderedFormula rendered = render_formula(formula);
    ASSERT_FALSE(rendered.image.isNull()) << rendered.error.toStdString();
    EXPECT_TRUE(rendered.png.startsWith("\x89PNG\r\n\x1a\n"));
    EXPECT_TRUE(rendered.image.hasAlphaChannel());
    const QImage& image = rendered.image;
    EXPECT_GT(image.width(), 3 * image.height()) << "a one-line formula is wide";
    EXPECT_EQ(std::lround(image.dotsPerMeterX() * 0.0254), 170);

    // Nothing is clipped: a transparent margin all round.
    EXPECT_TRUE(row_is_clear(image, 0));
    EXPECT_TRUE(row_is_clear(image, image.height() - 1));
    EXPECT_TRUE(column_is_clear(image, 0));
    EXPECT_TRUE(column_is_clear(image, image.width() - 1));
    // ...but a small one: the ink comes within a few pixels of every edge.
    EXPECT_FALSE(row_is_clear(image, 4));
    EXPECT_FALSE(row_is_clear(image, image.height() - 5));
    EXPECT_FALSE(column_is_clear(image, 4));
    EXPECT_FALSE(column_is_clear(image, image.width() - 5));

    int solid_black = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QRgb pixel = image.pixel(x, y);
        if (qAlpha(pixel) == 255) {
          EXPECT_EQ(qRed(pixel) | qGreen(pixel) | qBlue(pixel), 0);
          ++solid_black;
        }
      }
    }
    EXPECT_GT(solid_black, 50);
  }
}

TEST(FormulaRenderer, SevenPointsAt170DpiSetsTextOfAboutSixteenPixels) {
  const RenderedFormula lower = render_formula(QStringLiteral("$x$"));
  const RenderedFormula capital = render_formula(QStringLiteral("$\\mathrm{H}$"));
  ASSERT_FALSE(lower.image.isNull());
  ASSERT_FALSE(capital.image.isNull());
  // DejaVu Sans: x-height 0.55 em, cap height 0.73 em, of 16.5 pixels.
  EXPECT_NEAR(lower.image.height() - 6, 9, 1);
  EXPECT_NEAR(capital.image.height() - 6, 12, 1);
}

TEST(FormulaRenderer, FractionsMakeTallerImagesThanPlainLines) {
  const RenderedFormula line = render_formula(testing_support::kAboutFormulas[3]);
  const RenderedFormula fraction = render_formula(testing_support::kAboutFormulas[4]);
  EXPECT_GT(fraction.image.height(), line.image.height() + 8);
}

TEST(FormulaRenderer, AppliesTheTwoReplacementsFirst) {
  struct Case {
    const char* formula;
    const char* prepared;
  };
  const Case cases[] = {
      {"$\\Delta G^{\\ddagger}$", "$\\Delta G^{‡}$"},
      {"$k_{\\text{TST}}$", "$k_{\\mathrm{TST}}$"},
      {"$\\text{a}\\ddagger\\text{b}$", "$\\mathrm{a}‡\\mathrm{b}$"},
      {"$\\textit{x}$", "$\\textit{x}$"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(prepare_formula(QString::fromUtf8(c.formula)), QString::fromUtf8(c.prepared));
  }
  const RenderedFormula dagger = render_formula(QStringLiteral("$\\Delta G^{\\ddagger}$"));
  const RenderedFormula written = render_formula(QStringLiteral("$\\Delta G^{‡}$"));
  ASSERT_FALSE(dagger.image.isNull());
  EXPECT_EQ(dagger.image, written.image);
}

TEST(FormulaRenderer, AnUnparsableFormulaGivesNoImageButTheReason) {
  const RenderedFormula rendered = render_formula(QStringLiteral("$\\sqrt{2}$"));
  EXPECT_TRUE(rendered.image.isNull());
  EXPECT_TRUE(rendered.png.isEmpty());
  EXPECT_TRUE(rendered.error.contains(QStringLiteral("\\sqrt"))) << rendered.error.toStdString();

  const RenderedFormula empty = render_formula(QStringLiteral("$\\,$"));
  EXPECT_TRUE(empty.image.isNull());
  EXPECT_FALSE(empty.error.isEmpty());
}

}  // namespace
}  // namespace korvan::gui::mathtext
