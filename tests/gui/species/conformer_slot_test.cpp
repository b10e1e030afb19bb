// A species slot of several conformers (one Browse of several files) and a
// slot with a single point (the Browse button's context menu): what the slot
// shows, and a run that gives the numbers of the same request built from the
// files as korvan-cli builds it.
#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <filesystem>

#include "core/engine/pathway_run.h"
#include "core/reading/read_output.h"
#include "support/corpus.h"
#include "support/gui/qt_application.h"
#include "support/gui/window_driver.h"

namespace korvan::gui::testing_support {
namespace {

namespace fs = std::filesystem;

const QString AMINOX = QStringLiteral(KORVAN_CORPUS_DIR "/gaussian/goodvibes-examples/gconf_ee_boltz/");

QString aminox(const char* name) { return AMINOX + QLatin1String(name); }

// Browse in `slot` answered with several files.
bool load_all(WindowUnderTest& window, EntradaDato& slot, const QStringList& paths) {
  window.dialogs->next_open_file_lists.push_back(paths);
  QTest::mouseClick(slot.botonActivo, Qt::LeftButton);
  return QTest::qWaitFor([&slot] { return slot.Archlog == nullptr; }, 10000);
}

ConformerSource source_of(const QString& path) {
  const OutputReading reading = read_output(path.toStdString());
  return {{reading.structures.back(), QFileInfo(path).fileName().toStdString(),
           static_cast<long long>(reading.structures.size())},
          std::nullopt};
}

TEST(ConformerSlot, ABrowseOfSeveralFilesMakesAnEnsembleThatRunsAsTheCommandLineDoes) {
  KORVAN_SKIP_WITHOUT_CORPUS(AMINOX.toStdString());
  WindowUnderTest window;
  Korvan& korvan = *window.korvan;
  const QStringList catalysts = {aminox("aminox_cat_conf212_S.log"), aminox("aminox_cat_conf280_R.log"),
                                 aminox("aminox_cat_conf65_S.log")};
  const QStringList transition_states = {aminox("Aminoxylation_TS1_R.log"), aminox("Aminoxylation_TS2_S.log")};
  ASSERT_TRUE(load_all(window, *korvan.React_1, catalysts));
  ASSERT_TRUE(window.load(*korvan.React_2, aminox("aminox_subs_conf713.log")));
  ASSERT_TRUE(load_all(window, *korvan.transition_rate, transition_states));
  ASSERT_TRUE(window.load(*korvan.Product_1, aminox("aminox_subs_conf713.log")));
  ASSERT_TRUE(window.load(*korvan.product_2, aminox("aminox_cat_conf65_S.log")));
  EXPECT_TRUE(window.dialogs->boxes.empty());

  // The ensemble's G (python3: -517.708620168) in the value box, the count
  // in place of the file name, the files in its tip.
  EXPECT_EQ(korvan.React_1->labelEtiquetafilename->text(), "3 conformers");
  EXPECT_TRUE(korvan.React_1->datoentrada->text().startsWith("-517.70862016"))
      << korvan.React_1->datoentrada->text().toStdString();
  for (const QString& path : catalysts)
    EXPECT_TRUE(korvan.React_1->labelEtiquetafilename->toolTip().contains(QFileInfo(path).fileName()));
  EXPECT_EQ(korvan.transition_rate->labelEtiquetafilename->text(), "2 conformers");

  korvan.run_calc();
  ASSERT_EQ(korvan.Ejecuciones.size(), 1u);
  RunRequest request;
  request.species = {source_of(catalysts[0]).frequency.job, source_of(aminox("aminox_subs_conf713.log")).frequency.job,
                     source_of(transition_states[0]).frequency.job,
                     source_of(aminox("aminox_subs_conf713.log")).frequency.job,
                     source_of(aminox("aminox_cat_conf65_S.log")).frequency.job};
  for (const QString& path : catalysts) request.sources[0].push_back(source_of(path));
  request.sources[1] = {source_of(aminox("aminox_subs_conf713.log"))};
  for (const QString& path : transition_states) request.sources[2].push_back(source_of(path));
  request.sources[3] = {source_of(aminox("aminox_subs_conf713.log"))};
  request.sources[4] = {source_of(aminox("aminox_cat_conf65_S.log"))};
  const RunOutcome expected = perform_run(request);
  ASSERT_TRUE(expected.record);
  EXPECT_EQ(korvan.Ejecuciones.back().Gact, expected.record->Gact);
  EXPECT_EQ(korvan.Ejecuciones.back().rateCte, expected.record->rateCte);

  // The view lists each conformer with its G and weight.
  korvan.React_1->view();
  ASSERT_FALSE(window.dialogs->boxes.empty());
  EXPECT_EQ(window.dialogs->boxes.back().title, "Conformers");
  EXPECT_TRUE(
      window.dialogs->boxes.back().text.contains("aminox_cat_conf280_R.log job 1: G=-517.707700, weight 0.3773"))
      << window.dialogs->boxes.back().text.toStdString();
}

TEST(ConformerSlot, OneFileChosenTwiceIsNamedAsADuplicateWhenTheRunRuns) {
  KORVAN_SKIP_WITHOUT_CORPUS(AMINOX.toStdString());
  WindowUnderTest window;
  Korvan& korvan = *window.korvan;
  ASSERT_TRUE(
      load_all(window, *korvan.React_1, {aminox("aminox_cat_conf65_S.log"), aminox("aminox_cat_conf65_S.log")}));
  ASSERT_TRUE(window.load(*korvan.React_2, aminox("aminox_subs_conf713.log")));
  ASSERT_TRUE(window.load(*korvan.transition_rate, aminox("Aminoxylation_TS1_R.log")));
  ASSERT_TRUE(window.load(*korvan.Product_1, aminox("aminox_subs_conf713.log")));
  ASSERT_TRUE(window.load(*korvan.product_2, aminox("aminox_cat_conf65_S.log")));
  korvan.run_calc();
  ASSERT_EQ(korvan.Ejecuciones.size(), 1u);
  bool named = false;
  for (const ShownBox& box : window.dialogs->boxes)
    named = named || (box.title == "Duplicate conformers" &&
                      box.text.startsWith("React-1: aminox_cat_conf65_S.log job 1 and aminox_cat_conf65_S.log job 1"));
  EXPECT_TRUE(named);
}

TEST(ConformerSlot, ASinglePointIsAddedAndRemovedFromTheBrowseButtonsMenu) {
  WindowUnderTest window;
  EntradaDato& slot = *window.korvan->React_2;
  ASSERT_TRUE(window.load(slot, fixture("orca/sn2/chloromethane.out")));
  const int width = window.korvan->master->width();
  ASSERT_TRUE(slot.add_single_point_action->isEnabled());
  window.dialogs->next_open_files.push_back(fixture("orca/sn2/chloromethane_dlpno.out"));
  slot.add_single_point_action->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&slot] { return slot.labelEtiquetafilename->text().contains(" + "); }, 10000));
  // G = -13.394 - (-13.41) + (-13.405), by hand.
  EXPECT_EQ(slot.labelEtiquetafilename->text(), "chloromethane.out + chloromethane_dlpno.out");
  EXPECT_EQ(slot.datoentrada->text(), "-13.389");
  EXPECT_TRUE(slot.labelEtiquetafilename->toolTip().contains("single point: "));
  EXPECT_EQ(window.korvan->master->width(), width);
  ASSERT_EQ(slot.sources().size(), 1u);
  EXPECT_TRUE(slot.sources().front().single_point);

  slot.remove_single_point_action->trigger();
  EXPECT_EQ(slot.labelEtiquetafilename->text(), "chloromethane.out");
  EXPECT_EQ(slot.datoentrada->text(), "-13.394");
  EXPECT_FALSE(slot.sources().front().single_point);
}

TEST(ConformerSlot, ASinglePointOnAnotherGeometryIsRefusedAndTheSlotKeepsItsJob) {
  WindowUnderTest window;
  EntradaDato& slot = *window.korvan->React_1;
  ASSERT_TRUE(window.load(slot, fixture("orca/orca5_freq.out")));
  const QString shown = slot.datoentrada->text();
  window.dialogs->next_open_files.push_back(fixture("orca/hono_dlpno_other_geometry.out"));
  slot.add_single_point_action->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&window] { return !window.dialogs->boxes.empty(); }, 10000));
  EXPECT_EQ(window.dialogs->boxes.back().title, "Single point");
  EXPECT_TRUE(window.dialogs->boxes.back().text.startsWith("React-1: the single point hono_dlpno_other_geometry.out"))
      << window.dialogs->boxes.back().text.toStdString();
  EXPECT_EQ(slot.datoentrada->text(), shown);
  EXPECT_FALSE(slot.sources().front().single_point);
}

}  // namespace
}  // namespace korvan::gui::testing_support
