#include "plot/energy_profile_chart.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QXmlStreamReader>
#include <cmath>
#include <filesystem>
#include <limits>

#include "core/engine/pathway_run.h"
#include "core/reading/read_output.h"
#include "plot/offscreen_application.h"
#include "plot/plot_file.h"
#include "support/corpus.h"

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

// The pathways of the corpus that the examples and the documentation draw:
// HCN to its triplet and back, and the three aminoxylation channels of
// examples/batch/channels.csv (with the cage correction, as that table asks).
const std::filesystem::path GOODVIBES = std::filesystem::path(KORVAN_CORPUS_DIR) / "gaussian" / "goodvibes-examples";

struct CorpusPathway {
  const char* title;
  std::array<const char*, ROLE_COUNT> files;  // relative to GOODVIBES; empty for none
  bool cage;
};

const CorpusPathway CORPUS_PATHWAYS[] = {
    {"HCN", {"HCN_singlet.out", "", "HCN_triplet.out", "HCN_singlet.out", ""}, false},
    {"Aminoxylation, TS1 (R)",
     {"gconf_ee_boltz/aminox_cat_conf280_R.log", "gconf_ee_boltz/aminox_subs_conf713.log",
      "gconf_ee_boltz/Aminoxylation_TS1_R.log", "gconf_ee_boltz/aminox_cat_conf65_S.log",
      "gconf_ee_boltz/aminox_subs_conf713.log"},
     false},
    {"catalyst form S, TS1 (R)",
     {"gconf_ee_boltz/aminox_cat_conf65_S.log", "gconf_ee_boltz/aminox_subs_conf713.log",
      "gconf_ee_boltz/Aminoxylation_TS1_R.log", "gconf_ee_boltz/aminox_cat_conf212_S.log",
      "gconf_ee_boltz/aminox_subs_conf713.log"},
     true},
    {"catalyst form S, TS2 (S)",
     {"gconf_ee_boltz/aminox_cat_conf65_S.log", "gconf_ee_boltz/aminox_subs_conf713.log",
      "gconf_ee_boltz/Aminoxylation_TS2_S.log", "gconf_ee_boltz/aminox_cat_conf212_S.log",
      "gconf_ee_boltz/aminox_subs_conf713.log"},
     true},
    {"catalyst form R, TS1 (R)",
     {"gconf_ee_boltz/aminox_cat_conf280_R.log", "gconf_ee_boltz/aminox_subs_conf713.log",
      "gconf_ee_boltz/Aminoxylation_TS1_R.log", "gconf_ee_boltz/aminox_cat_conf212_S.log",
      "gconf_ee_boltz/aminox_subs_conf713.log"},
     true},
};

ProfileRun corpus_run(const CorpusPathway& pathway, ProfileQuantity quantity) {
  RunRequest request;
  request.title = pathway.title;
  request.cage_efects = pathway.cage;
  std::array<std::string, ROLE_COUNT> names;
  for (std::size_t i = 0; i < ROLE_COUNT; ++i) {
    if (std::string(pathway.files[i]).empty()) continue;
    const std::string path = (GOODVIBES / pathway.files[i]).string();
    request.species[i] = read_output(path).structures.back();
    names[i] = species_display_name(path);
  }
  const RunOutcome outcome = perform_run(request);
  EXPECT_TRUE(outcome.record) << pathway.title;
  return outcome.record ? profile_run(*outcome.record, names, quantity) : ProfileRun{};
}

// Whether a point of the segment, sampled every 0.25 px, lies inside the box.
bool crosses(const ProfileBox& box, double x0, double y0, double x1, double y1) {
  const int samples = 1 + static_cast<int>(4 * std::hypot(x1 - x0, y1 - y0));
  for (int i = 0; i <= samples; ++i) {
    const double t = static_cast<double>(i) / samples;
    const double x = x0 + t * (x1 - x0), y = y0 + t * (y1 - y0);
    if (x > box.left && x < box.right() && y > box.top && y < box.bottom()) return true;
  }
  return false;
}

TEST(EnergyProfileChart, NoLabelOfTheCorpusPathwaysTouchesALineABarTheAxisOrAnotherLabel) {
  KORVAN_SKIP_WITHOUT_CORPUS(GOODVIBES);
  static OffscreenApplication application;
  for (ProfileQuantity quantity : {ProfileQuantity::free_energy, ProfileQuantity::enthalpy}) {
    std::vector<ProfileRun> channels;
    std::vector<std::vector<ProfileRun>> diagrams;
    for (const CorpusPathway& pathway : CORPUS_PATHWAYS) {
      diagrams.push_back({corpus_run(pathway, quantity)});
      if (pathway.cage) channels.push_back(diagrams.back().front());
    }
    diagrams.push_back(channels);  // the reaction's diagram of `batch --profiles`
    // The written size, a flat one, larger ones and the narrow ones of
    // `--profile-size 6x4` at 96 per inch and of 600 x 400, where the three
    // channels' long names have the least room.
    for (const QSizeF size : {QSizeF(ENERGY_PROFILE_SIZE), QSizeF(800, 350), QSizeF(1000, 700), QSizeF(1200, 800),
                              QSizeF(576, 384), QSizeF(600, 400)})
      for (const std::vector<ProfileRun>& runs : diagrams) {
        SCOPED_TRACE(profile_title(runs) + " at " + std::to_string(size.width()) + " x " +
                     std::to_string(size.height()) + (quantity == ProfileQuantity::enthalpy ? ", enthalpy" : ""));
        const ProfileLayout layout = energy_profile_layout(size, runs, quantity, profile_title(runs));
        ASSERT_EQ(layout.bars.size(), runs.size() == 1 ? 3u : 8u);
        // two forms of the catalyst, two reactant bars
        for (std::size_t i = 0; i < layout.labels.size(); ++i) {
          const ProfileLabel& label = layout.labels[i];
          for (std::size_t j = i + 1; j < layout.labels.size(); ++j)
            EXPECT_FALSE(label.box.overlaps(layout.labels[j].box))
                << label.lines[0] << " / " << layout.labels[j].lines[0];
          for (const ProfileBar& bar : layout.bars)
            EXPECT_FALSE(label.box.overlaps({bar.x0, bar.y - 1.5, bar.x1 - bar.x0, 3})) << label.lines[0];
          for (const ProfileConnector& line : layout.connectors)
            EXPECT_FALSE(crosses(label.box, line.x0, line.y0, line.x1, line.y1))
                << label.lines[0] << " crossed by run " << line.run << "'s connector";
          EXPECT_GT(label.box.left, layout.frame.left + 1) << label.lines[0] << " on the axis";
          EXPECT_LE(label.box.right(), size.width()) << label.lines[0];
          EXPECT_GE(label.box.top, layout.frame.top) << label.lines[0];
        }
        // A dashed connector runs into no bar but the two it joins.
        for (const ProfileConnector& line : layout.connectors)
          for (const ProfileBar& bar : layout.bars) {
            const bool joined = (bar.x1 == line.x0 && bar.y == line.y0) || (bar.x0 == line.x1 && bar.y == line.y1);
            if (joined) continue;
            EXPECT_FALSE(crosses({bar.x0, bar.y - 1.5, bar.x1 - bar.x0, 3}, line.x0, line.y0, line.x1, line.y1))
                << "run " << line.run << "'s connector crosses run " << bar.run << "'s bar";
          }
      }
  }
}

}  // namespace
}  // namespace korvan::plot
