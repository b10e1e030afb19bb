// Tools > Energy profile...: the runs since start-up, the choice of runs and
// of ΔG or ΔH, and the two saved files, driven offscreen.
#include "gui/profile/energy_profile_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cmath>

#include "gui/transfer/electron_transfer_window.h"
#include "gui/widgets/picture_size_choice.h"
#include "support/file_bytes.h"
#include "support/gui/qt_application.h"
#include "support/gui/window_driver.h"
#include "support/temp_folder.h"

namespace korvan::gui::testing_support {
namespace {

using korvan::testing_support::read_bytes;
using korvan::testing_support::TempFolder;

class EnergyProfileTest : public ::testing::Test {
 protected:
  void run(const QString& title) {
    korvan.Title->setText(title);
    QTest::mouseClick(korvan.run_button, Qt::LeftButton);
  }
  void load_pathway() {
    ASSERT_TRUE(window.load(*korvan.React_1, fixture("window/reactant.log")));
    ASSERT_TRUE(window.load(*korvan.transition_rate, fixture("window/ts.log")));
    ASSERT_TRUE(window.load(*korvan.Product_1, fixture("window/product.log")));
  }
  EnergyProfileWindow* open() {
    korvan.energy_profile_action->trigger();
    return korvan.energy_profile_window.data();
  }

  WindowUnderTest window;
  Korvan& korvan = *window.korvan;
};

TEST_F(EnergyProfileTest, BeforeTheFirstRunTheWindowSaysSoAndThenShowsTheNewRun) {
  EnergyProfileWindow* profile = open();
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(profile->run_list->count(), 0);
  EXPECT_TRUE(profile->no_run_label->isVisibleTo(profile));
  EXPECT_TRUE(profile->no_run_label->text().startsWith("No run yet."));
  EXPECT_FALSE(profile->save_png_button->isEnabled());

  load_pathway();
  run("first");
  // The open window lists the run at once and draws it.
  ASSERT_EQ(profile->run_list->count(), 1);
  EXPECT_EQ(profile->run_list->item(0)->text(), "1. first");
  EXPECT_FALSE(profile->no_run_label->isVisibleTo(profile));
  ASSERT_EQ(profile->view->runs().size(), 1u);
  EXPECT_EQ(profile->view->runs()[0].barrier, korvan.Ejecuciones[0].Gact);
  EXPECT_EQ(profile->view->runs()[0].transition_state, "ts");
  EXPECT_TRUE(profile->save_png_button->isEnabled());
  EXPECT_EQ(open(), profile) << "a second Tools > Energy profile brings the same window forward";
}

TEST_F(EnergyProfileTest, ChoosingRunsAndEnthalpyRedrawsAtOnce) {
  load_pathway();
  run("first");
  run("second");
  EnergyProfileWindow* profile = open();
  ASSERT_EQ(profile->run_list->count(), 2);
  // The newest run is drawn first.
  ASSERT_EQ(profile->view->runs().size(), 1u);
  EXPECT_EQ(profile->view->runs()[0].title, "second");

  profile->run_list->item(0)->setSelected(true);
  ASSERT_EQ(profile->view->runs().size(), 2u);
  EXPECT_EQ(profile->view->runs()[0].title, "first");

  profile->quantity_choice->setCurrentIndex(1);  // ΔH
  EXPECT_EQ(profile->view->quantity(), ProfileQuantity::enthalpy);
  EXPECT_EQ(profile->view->runs()[0].barrier, korvan.Ejecuciones[0].dHact);
  EXPECT_EQ(profile->view->runs()[1].reaction, korvan.Ejecuciones[1].dH_react);

  // The view paints a picture that is not blank.
  const QImage shown = profile->view->grab().toImage();
  int ink = 0;
  for (int y = 0; y < shown.height(); y += 2)
    for (int x = 0; x < shown.width(); x += 2) ink += shown.pixelColor(x, y) != QColor(Qt::white);
  EXPECT_GT(ink, 200);
}

TEST_F(EnergyProfileTest, SaveAsPngAndSvgWriteTheDiagramShown) {
  load_pathway();
  run("saved");
  EnergyProfileWindow* profile = open();
  TempFolder folder("korvan-profile-window");
  const QString png = QString::fromStdString((folder.path() / "diagram").string());  // the suffix is added
  const QString svg = QString::fromStdString((folder.path() / "diagram.svg").string());
  window.dialogs->next_save_files.push_back(png);
  QTest::mouseClick(profile->save_png_button, Qt::LeftButton);
  window.dialogs->next_save_files.push_back(svg);
  QTest::mouseClick(profile->save_svg_button, Qt::LeftButton);
  EXPECT_TRUE(window.dialogs->boxes.empty());

  QImage image;
  ASSERT_TRUE(image.load(png + ".png"));
  EXPECT_EQ(image.size(), QSize(800, 500));
  const std::string text = read_bytes(svg.toStdString());
  EXPECT_NE(text.find("<svg"), std::string::npos);
  EXPECT_NE(text.find(">saved<"), std::string::npos);  // the title

  // The size and resolution beside the buttons, as korvan-cli takes them.
  const QString sized = QString::fromStdString((folder.path() / "sized.png").string());
  QTest::keyClicks(profile->picture_size->size_box, "6x4");
  QTest::keyClicks(profile->picture_size->dpi_box, "150");
  window.dialogs->next_save_files.push_back(sized);
  QTest::mouseClick(profile->save_png_button, Qt::LeftButton);
  ASSERT_TRUE(image.load(sized));
  EXPECT_EQ(image.size(), QSize(900, 600));
  EXPECT_EQ(image.dotsPerMeterX(), 5906);  // 150 / 0.0254
  EXPECT_TRUE(window.dialogs->boxes.empty());

  // A size that cannot be read says why and asks for no file.
  profile->picture_size->size_box->setText(QStringLiteral("6x4cm"));
  const std::size_t asked = window.dialogs->asked_save.size();
  QTest::mouseClick(profile->save_png_button, Qt::LeftButton);
  ASSERT_EQ(window.dialogs->boxes.size(), 1u);
  EXPECT_EQ(window.dialogs->boxes[0].title, "Picture size");
  EXPECT_EQ(window.dialogs->boxes[0].text,
            "Size: \"6x4cm\" is not a size: give WxH in inches (6x4) or in pixels (1200x800px)");
  EXPECT_EQ(window.dialogs->asked_save.size(), asked);
}

// The boxes name the one selected run's species; the diagram takes a typed
// name at once, and an emptied box gives the file's base name back.
TEST_F(EnergyProfileTest, NamesTypedForTheSelectedRunReplaceTheFilesNames) {
  load_pathway();
  run("first");
  run("second");
  EnergyProfileWindow* profile = open();
  QLineEdit* ts = profile->name_boxes[ROLES[2].slot()];
  QLineEdit* react2 = profile->name_boxes[ROLES[1].slot()];
  EXPECT_TRUE(ts->isEnabled());
  EXPECT_EQ(ts->placeholderText(), "ts");
  EXPECT_FALSE(react2->isEnabled()) << "no second reactant in this run";

  ts->setFocus();
  QTest::keyClicks(ts, "TS1");
  ASSERT_EQ(profile->view->runs().size(), 1u);
  EXPECT_EQ(profile->view->runs()[0].transition_state, "TS1");
  EXPECT_EQ(profile->view->runs()[0].title, "second");
  EXPECT_EQ(ts->text(), "TS1");

  // The other run keeps its names; two runs selected: nothing to edit.
  profile->run_list->item(0)->setSelected(true);
  ASSERT_EQ(profile->view->runs().size(), 2u);
  EXPECT_EQ(profile->view->runs()[0].transition_state, "ts");
  EXPECT_EQ(profile->view->runs()[1].transition_state, "TS1");
  EXPECT_FALSE(ts->isEnabled());
  profile->run_list->item(0)->setSelected(false);
  EXPECT_EQ(ts->text(), "TS1");

  // A new run leaves the names given; emptying the box gives the file's back.
  run("third");
  EXPECT_EQ(profile->view->runs()[0].transition_state, "TS1");
  ts->setFocus();
  ts->selectAll();
  QTest::keyClick(ts, Qt::Key_Delete);
  EXPECT_EQ(profile->view->runs()[0].transition_state, "ts");
}

// A step of Tools > Electron transfer is listed among the runs in the order
// made, drawn from its reactants over its Marcus barrier to its products as
// a batch diagram draws it, and its species take names as a run's do.
TEST_F(EnergyProfileTest, ElectronTransferStepsAreListedAndDrawnAmongTheRuns) {
  load_pathway();
  run("first");
  EnergyProfileWindow* profile = open();
  korvan.electron_transfer_action->trigger();
  ElectronTransferWindow* transfer = korvan.electron_transfer_window.data();
  ASSERT_NE(transfer, nullptr);
  const char* species[] = {"react1.log", "react2.log", "prod1.log", "prod2.log"};
  for (std::size_t i = 0; i < 4; ++i)
    ASSERT_TRUE(window.load(*transfer->file_slots[i], fixture("transfer/") + QLatin1String(species[i])));
  transfer->title_box->setText("N2O anion to NO2");
  transfer->lambda_box->setText("40");
  QTest::mouseClick(transfer->compute_button, Qt::LeftButton);
  ASSERT_TRUE(transfer->result());

  ASSERT_EQ(profile->run_list->count(), 2);
  EXPECT_EQ(profile->run_list->item(1)->text(), "2. N2O anion to NO2");
  profile->run_list->item(0)->setSelected(false);
  profile->run_list->item(1)->setSelected(true);
  ASSERT_EQ(profile->view->runs().size(), 1u);
  const ProfileRun step = profile->view->runs()[0];
  EXPECT_EQ(step.reactants, "react1 + react2");
  EXPECT_EQ(step.transition_state, "Electron transfer");
  EXPECT_EQ(step.products, "prod1 + prod2");
  // The printed free energies' ΔG° (-19.86 kcal/mol, as the transfer's
  // text gives it) and Marcus's ΔG‡ = (λ + ΔG°)² / 4λ.
  EXPECT_NEAR(step.reaction, -19.86, 0.005);
  EXPECT_NEAR(step.barrier, std::pow(40.0 + step.reaction, 2) / 160.0, 1e-9);
  // Marcus theory gives no enthalpies: ΔH shows the levels without a value.
  profile->quantity_choice->setCurrentIndex(1);
  EXPECT_TRUE(std::isnan(profile->view->runs()[0].barrier));
  EXPECT_TRUE(std::isnan(profile->view->runs()[0].reaction));
  EXPECT_FALSE(profile->view->grab().isNull());  // painted, with the notes of the missing values
  profile->quantity_choice->setCurrentIndex(0);

  // Its species are named as a run's; it has no transition state to name.
  EXPECT_FALSE(profile->name_boxes[ROLES[2].slot()]->isEnabled());
  QLineEdit* product1 = profile->name_boxes[ROLES[3].slot()];
  ASSERT_TRUE(product1->isEnabled());
  EXPECT_EQ(product1->placeholderText(), "prod1");
  product1->setFocus();
  QTest::keyClicks(product1, "N2O");
  EXPECT_EQ(profile->view->runs()[0].products, "N2O + prod2");

  // A later run comes after the step, and both runs keep their own names.
  run("third");
  ASSERT_EQ(profile->run_list->count(), 3);
  EXPECT_EQ(profile->run_list->item(2)->text(), "3. third");
  EXPECT_EQ(profile->view->runs()[0].products, "N2O + prod2");
  profile->run_list->item(1)->setSelected(false);
  profile->run_list->item(0)->setSelected(true);
  EXPECT_EQ(profile->view->runs()[0].transition_state, "ts");
}

}  // namespace
}  // namespace korvan::gui::testing_support
