#include "plot/energy_profile_chart.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QXmlStreamReader>
#include <limits>

#include "plot/offscreen_application.h"
#include "plot/plot_file.h"

namespace korvan::plot {
namespace {

const std::vector<ProfileRun> AMINOXYLATION = {{"Aminoxylation, TS1 (R)", "aminox_cat_conf280_R + aminox_subs_conf713",
                                                "Aminoxylation_TS1_R", "aminox_cat_conf65_S + aminox_subs_conf713",
                                                14.44, 0.09}};

QByteArray render(PlotFileFormat format, const std::vector<ProfileRun>& runs) {
  static OffscreenApplication application;
  return render_picture(format, ENERGY_PROFILE_SIZE, [&](QPainter& painter, const QRectF& area) {
    paint_energy_profile(painter, area, runs, ProfileQuantity::free_energy, runs.front().title);
  });
}

TEST(EnergyProfileChart, PngIsAPictureOfTheSizeWithTheBarsInTheRunsColour) {
  QImage image;
  ASSERT_TRUE(image.loadFromData(render(PlotFileFormat::png, AMINOXYLATION), "PNG"));
  EXPECT_EQ(image.size(), ENERGY_PROFILE_SIZE);
  std::size_t ink = 0;
  std::size_t bar_colour = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      ink += pixel != QColor(Qt::white);
      bar_colour += pixel == QColor(0x00, 0x72, 0xB2);
    }
  // Not blank, not filled: text, axis and three bars of about 100 x 3 pixels.
  EXPECT_GT(ink, 2000u);
  EXPECT_LT(ink, image.width() * image.height() / 5u);
  EXPECT_GT(bar_colour, 3 * 80 * 2u);
}

TEST(EnergyProfileChart, SvgIsWellFormedAndHoldsTheValuesAndNames) {
  std::vector<ProfileRun> runs = AMINOXYLATION;
  runs.push_back({"no barrier", runs[0].reactants, "TS_2", "P_2", std::numeric_limits<double>::quiet_NaN(), -3.25});
  const QByteArray svg = render(PlotFileFormat::svg, runs);
  QXmlStreamReader xml(svg);
  // Qt writes a text in pieces where the script changes (Greek, then Latin):
  // joined, they read as drawn.
  QString texts;
  while (!xml.atEnd()) {
    if (xml.readNext() == QXmlStreamReader::Characters && !xml.isWhitespace()) texts += xml.text().toString().trimmed();
  }
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  for (const char* expected :
       {"14.4", "0.1", "0.0",
        "\xE2\x88\x92"
        "3.2",
        "Aminoxylation_TS1_R", "\xCE\x94G (kcal/mol)", "\xCE\x94G\xE2\x80\xA1: no value", "no barrier"})
    EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected << "\n" << texts.toStdString();
}

}  // namespace
}  // namespace korvan::plot
