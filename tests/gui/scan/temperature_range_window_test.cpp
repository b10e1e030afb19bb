// Tools > Temperature range...: opened over the loaded pathway, computed,
// its table, plot and the two saved files, driven offscreen.
#include "gui/scan/temperature_range_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScatterSeries>
#include <QSvgRenderer>
#include <QTableWidget>

#include "core/plot/arrhenius_plot.h"
#include "core/report/scan_texts.h"
#include "gui/widgets/picture_size_choice.h"
#include "gui/widgets/status_label.h"
#include "support/file_bytes.h"
#include "support/gui/qt_application.h"
#include "support/gui/window_driver.h"
#include "support/temp_folder.h"

namespace korvan::gui::testing_support {
namespace {

using korvan::testing_support::read_bytes;
using korvan::testing_support::TempFolder;

QString q(const std::string& text) { return QString::fromStdString(text); }

class TemperatureRangeTest : public ::testing::Test {
 protected:
  void load_pathway() {
    ASSERT_TRUE(window.load(*korvan.React_1, fixture("scan/reactant.log")));
    ASSERT_TRUE(window.load(*korvan.transition_rate, fixture("scan/ts.log")));
    ASSERT_TRUE(window.load(*korvan.Product_1, fixture("scan/product.log")));
    ASSERT_TRUE(window.dialogs->boxes.empty());
  }

  TemperatureRangeWindow* open() {
    korvan.temperature_range_action->trigger();
    return static_cast<TemperatureRangeWindow*>(korvan.temperature_range_window.data());
  }

  WindowUnderTest window;
  Korvan& korvan = *window.korvan;
};

TEST_F(TemperatureRangeTest, OpensOnlyAfterTheRunsChecksAndTheThermochemistry) {
  // Nothing loaded: the run's own box.
  EXPECT_EQ(open(), nullptr);
  ASSERT_EQ(window.dialogs->boxes.size(), 1u);
  EXPECT_EQ(window.dialogs->boxes[0].title, "Missing data");

  // Species that print their sums but not the data of a thermochemistry.
  ASSERT_TRUE(window.load(*korvan.React_1, fixture("window/reactant.log")));
  ASSERT_TRUE(window.load(*korvan.transition_rate, fixture("window/ts.log")));
  ASSERT_TRUE(window.load(*korvan.Product_1, fixture("window/product.log")));
  window.dialogs->boxes.clear();
  EXPECT_EQ(open(), nullptr);
  ASSERT_EQ(window.dialogs->boxes.size(), 1u);
  EXPECT_EQ(window.dialogs->boxes[0].title, "Missing thermochemistry");
  EXPECT_TRUE(window.dialogs->boxes[0].text.startsWith("React-1: ")) << window.dialogs->boxes[0].text.toStdString();
}

TEST_F(TemperatureRangeTest, BadDiffusionBoxesStopItAsTheyStopARun) {
  load_pathway();
  ASSERT_TRUE(window.load(*korvan.React_2, fixture("scan/reactant.log")));  // diffusion applies to two
  korvan.diffusion->button(1)->click();
  korvan.radius_react_1->setText("x");
  EXPECT_EQ(open(), nullptr);
  ASSERT_EQ(window.dialogs->boxes.size(), 1u);
  EXPECT_EQ(window.dialogs->boxes[0].title, "Missing/invalid diffusion data");
}

TEST_F(TemperatureRangeTest, ComputeFillsTheTableTheFitsAndThePlot) {
  load_pathway();
  TemperatureRangeWindow* scan = open();
  ASSERT_NE(scan, nullptr);
  EXPECT_TRUE(window.dialogs->boxes.empty());
  EXPECT_EQ(scan->from_box->text(), "250");
  EXPECT_EQ(scan->to_box->text(), "400");
  EXPECT_EQ(scan->step_box->text(), "10");
  EXPECT_FALSE(scan->save_table_button->isEnabled());

  QTest::mouseClick(scan->compute_button, Qt::LeftButton);
  ASSERT_TRUE(scan->result());
  const ScanResult& result = *scan->result();
  ASSERT_EQ(scan->table->rowCount(), 16);
  const ScanTable expected = scan_table(result);
  for (int r = 0; r < 16; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_EQ(scan->table->item(r, c)->text(), q(expected.cells[r][c])) << r << "," << c;
  EXPECT_EQ(scan->table->item(0, 0)->text(), "250");
  EXPECT_EQ(scan->table->item(15, 0)->text(), "400");
  EXPECT_EQ(scan->fits_text->toPlainText(), q(scan_fits_text(result)));

  auto* points = qobject_cast<QScatterSeries*>(scan->chart_view->chart()->series().at(1));
  ASSERT_NE(points, nullptr);
  EXPECT_EQ(points->count(), 16);
  EXPECT_TRUE(scan->chart_view->chart()->series().at(0)->name().startsWith("Arrhenius fit: A = "));

  // Hovering the third point shows its temperature and rate constant.
  emit points->hovered(points->at(2), true);
  EXPECT_EQ(scan->point_label->text(), q(scan_point_label(270.0, result.rows[2].rate, result)));

  // A second Compute over another range replaces the rows.
  scan->from_box->setText("300");
  scan->to_box->setText("320");
  scan->tunnelling_choice->setCurrentText("wigner");
  QTest::mouseClick(scan->compute_button, Qt::LeftButton);
  EXPECT_EQ(scan->table->rowCount(), 3);
  EXPECT_EQ(scan->result()->tunnelling, CK::Tunnelling::wigner);
}

// Each Compute takes the main window as it is then; the window keeps its own
// choices when it is closed and opened again.
TEST_F(TemperatureRangeTest, ComputeFollowsTheMainWindowAndTheWindowKeepsItsChoices) {
  load_pathway();
  TemperatureRangeWindow* scan = open();
  ASSERT_NE(scan, nullptr);
  scan->tunnelling_choice->setCurrentText("wigner");
  scan->entropy_choice->setCurrentText("grimme");
  QTest::mouseClick(scan->compute_button, Qt::LeftButton);
  ASSERT_TRUE(scan->result());
  const double single = scan->result()->rows[0].rate;

  // The degeneracy multiplies every rate constant.
  korvan.Reaction_path_degeneracy->setText("2");
  korvan.Title->setText("doubled");
  QTest::mouseClick(scan->compute_button, Qt::LeftButton);
  EXPECT_EQ(scan->result()->title, "doubled");
  EXPECT_NEAR(scan->result()->rows[0].rate / single, 2.0, 1e-12);

  // Without a transition state there is nothing to compute, as for a run.
  QTest::mouseClick(korvan.transition_rate->botonclearfile, Qt::LeftButton);
  window.dialogs->boxes.clear();
  QTest::mouseClick(scan->compute_button, Qt::LeftButton);
  ASSERT_EQ(window.dialogs->boxes.size(), 1u);
  EXPECT_EQ(window.dialogs->boxes[0].title, "Missing data");

  // Escape closes it, as a dialog.
  QApplication::setActiveWindow(scan);
  QTest::keyClick(scan->from_box, Qt::Key_Escape);
  EXPECT_FALSE(scan->isVisible());
  ASSERT_TRUE(window.load(*korvan.transition_rate, fixture("scan/ts.log")));
  EXPECT_EQ(open(), scan) << "the same window again";
  EXPECT_TRUE(scan->isVisible());
  EXPECT_EQ(scan->tunnelling_choice->currentText(), "wigner");
  EXPECT_EQ(scan->entropy_choice->currentText(), "grimme");
  EXPECT_EQ(scan->result()->title, "doubled") << "and the scan it showed";
}

TEST_F(TemperatureRangeTest, BadBoxesShowWhyAndComputeNothing) {
  load_pathway();
  TemperatureRangeWindow* scan = open();
  ASSERT_NE(scan, nullptr);
  struct Case {
    QLineEdit* box;
    const char* text;
    const char* title;
    const char* message;
  };
  const Case cases[] = {
      {scan->from_box, "500", "Invalid temperature range", "FROM (500 K) is greater than TO (400 K)"},
      {scan->step_box, "0", "Invalid temperature range", "STEP (0 K) must be greater than 0"},
      {scan->from_box, "abc", "Invalid temperature range", "From (K): not a number"},
      {scan->scale_box, "-1", "Invalid thermochemistry option", "Scale factor: must be a number greater than 0"},
  };
  for (const Case& c : cases) {
    const QString kept = c.box->text();
    c.box->setText(c.text);
    window.dialogs->boxes.clear();
    QTest::mouseClick(scan->compute_button, Qt::LeftButton);
    ASSERT_EQ(window.dialogs->boxes.size(), 1u) << c.message;
    EXPECT_EQ(window.dialogs->boxes[0].title, c.title);
    EXPECT_EQ(window.dialogs->boxes[0].text, QString::fromUtf8(c.message));
    c.box->setText(kept);
  }
  EXPECT_FALSE(scan->result());
}

TEST_F(TemperatureRangeTest, SavesTheTableAsCsvAndThePlotAsPngAndSvg) {
  load_pathway();
  TemperatureRangeWindow* scan = open();
  ASSERT_NE(scan, nullptr);
  QTest::mouseClick(scan->compute_button, Qt::LeftButton);
  ASSERT_TRUE(scan->result());
  const TempFolder folder("korvan-scan-window");

  // No suffix: saved as CSV, and the window says where.
  const QString csv = QString::fromStdString((folder.path() / "table.csv").string());
  window.dialogs->next_save_files.push_back(QString::fromStdString((folder.path() / "table").string()));
  QTest::mouseClick(scan->save_table_button, Qt::LeftButton);
  EXPECT_EQ(read_bytes(csv.toStdString()), scan_csv(*scan->result()));
  EXPECT_EQ(scan->status->text(), "Saved to " + QDir::toNativeSeparators(csv));

  // No suffix: saved as PNG.
  const QString png = QString::fromStdString((folder.path() / "plot").string());
  const QString svg = QString::fromStdString((folder.path() / "plot.svg").string());
  window.dialogs->next_save_files.push_back(png);
  window.dialogs->next_save_files.push_back(svg);
  QTest::mouseClick(scan->save_plot_button, Qt::LeftButton);
  QTest::mouseClick(scan->save_plot_button, Qt::LeftButton);
  EXPECT_TRUE(window.dialogs->boxes.empty());

  QImage image;
  ASSERT_TRUE(image.load(png + ".png", "PNG"));
  EXPECT_EQ(image.size(), QSize(820, 560));
  QSvgRenderer renderer(svg);
  EXPECT_TRUE(renderer.isValid());
  EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 820, 560));
  EXPECT_EQ(window.dialogs->asked_save.back().filters, (QStringList{"PNG image (*.png)", "SVG image (*.svg)"}));

  // A size and a resolution as korvan-cli takes them: 4 x 3 in at 200 dpi.
  const QString sized = QString::fromStdString((folder.path() / "sized.png").string());
  QTest::keyClicks(scan->plot_size->size_box, "4x3");
  QTest::keyClicks(scan->plot_size->dpi_box, "200");
  window.dialogs->next_save_files.push_back(sized);
  QTest::mouseClick(scan->save_plot_button, Qt::LeftButton);
  ASSERT_TRUE(image.load(sized, "PNG"));
  EXPECT_EQ(image.size(), QSize(800, 600));
  EXPECT_EQ(image.dotsPerMeterX(), 7874);  // 200 / 0.0254
  EXPECT_TRUE(window.dialogs->boxes.empty());

  // A file that cannot be written: the error box, as File > Save shows it.
  window.dialogs->next_save_files.push_back(QString::fromStdString((folder.path() / "no" / "t.csv").string()));
  QTest::mouseClick(scan->save_table_button, Qt::LeftButton);
  ASSERT_EQ(window.dialogs->boxes.size(), 1u);
  EXPECT_EQ(window.dialogs->boxes[0].title, "Save error");
}

// As `korvan-cli scan`: each file its own program's treatment unless one is
// chosen, so an ORCA pathway gets ORCA's Grimme entropy by default.
TEST_F(TemperatureRangeTest, EachFilesOwnTreatmentUnlessOneIsChosen) {
  for (const auto& [slot, file] :
       {std::pair{korvan.React_1, "orca/sn2/fluoride.out"}, std::pair{korvan.React_2, "orca/sn2/chloromethane.out"},
        std::pair{korvan.transition_rate, "orca/orca4_ts.out"},
        std::pair{korvan.Product_1, "orca/sn2/fluoromethane.out"},
        std::pair{korvan.product_2, "orca/sn2/chloride.out"}})
    ASSERT_TRUE(window.load(*slot, fixture(file)));
  TemperatureRangeWindow* scan = open();
  ASSERT_NE(scan, nullptr);
  EXPECT_EQ(scan->entropy_choice->currentText(), "each file's own");
  EXPECT_EQ(scan->cutoff_box->text(), "");
  QTest::mouseClick(scan->compute_button, Qt::LeftButton);
  ASSERT_TRUE(scan->result());
  const ScanResult own = *scan->result();
  EXPECT_EQ(own.treatment.entropy, QuasiHarmonicEntropy::Grimme);
  EXPECT_EQ(own.treatment.cutoff_cm1, 100.0);
  scan->entropy_choice->setCurrentText("none");
  QTest::mouseClick(scan->compute_button, Qt::LeftButton);
  ASSERT_TRUE(scan->result());
  EXPECT_EQ(scan->result()->treatment.entropy, QuasiHarmonicEntropy::None);
  // The transition state's low modes: Grimme's entropy changes the barrier.
  EXPECT_NE(scan->result()->rows[0].Gact, own.rows[0].Gact);
}

}  // namespace
}  // namespace korvan::gui::testing_support
