// The main window's layout measured in its real fonts: nothing lies under a
// neighbour or outside its area, long file names keep the slots in place,
// every result line can be reached above the Notes box, and each run is
// shown from its first line.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <algorithm>
#include <map>
#include <vector>

#include "gui/widgets/offset_row.h"
#include "gui/widgets/placed_area.h"
#include "support/gui/qt_application.h"
#include "support/gui/window_driver.h"

namespace korvan::gui::testing_support {
namespace {

QRect rect_in(const QWidget& widget, const QWidget& area) { return {widget.mapTo(&area, QPoint(0, 0)), widget.size()}; }

// The labels, buttons and entries in `area` that the user sees.
std::vector<QWidget*> visible_controls(QWidget& area) {
  std::vector<QWidget*> controls;
  for (QWidget* widget : area.findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(&area)) continue;
    if (qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget))
      controls.push_back(widget);
  }
  return controls;
}

std::string describe(const QWidget& widget) {
  QString text;
  if (auto* label = qobject_cast<const QLabel*>(&widget)) text = label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(&widget)) text = button->text();
  if (auto* entry = qobject_cast<const QLineEdit*>(&widget)) text = entry->text();
  return std::string(widget.metaObject()->className()) + " \"" + text.toStdString() + "\"";
}

void expect_no_overlap(const std::vector<QWidget*>& controls, const QWidget& area) {
  for (std::size_t i = 0; i < controls.size(); ++i)
    for (std::size_t j = i + 1; j < controls.size(); ++j)
      EXPECT_FALSE(rect_in(*controls[i], area).intersects(rect_in(*controls[j], area)))
          << describe(*controls[i]) << " and " << describe(*controls[j]);
}

class WindowLayoutTest : public ::testing::Test {
 protected:
  WindowUnderTest window;
  Korvan& korvan = *window.korvan;

  std::array<EntradaDato*, 5> species_slots() const {
    return {korvan.React_1, korvan.React_2, korvan.transition_rate, korvan.Product_1, korvan.product_2};
  }

  void load_pathway() {
    ASSERT_TRUE(window.load(*korvan.React_1, fixture("window/reactant.log")));
    ASSERT_TRUE(window.load(*korvan.transition_rate, fixture("window/ts.log")));
    ASSERT_TRUE(window.load(*korvan.Product_1, fixture("window/product.log")));
  }

  void run_times(int runs) {
    const std::size_t before = korvan.Ejecuciones.size();
    for (int i = 0; i < runs; ++i) korvan.run_calc();
    ASSERT_EQ(korvan.Ejecuciones.size(), before + static_cast<std::size_t>(runs));
    QApplication::processEvents();
  }
};

// A file name of `length` characters, ending in ".log", starting with `tag`.
QString name_of_length(int length, char tag) {
  QString name = QLatin1Char(tag) + QStringLiteral("_");
  const QString filler = QStringLiteral("aminoxylation_transition_state_conformer_");
  while (name.size() < length - 4) name += filler;
  return name.left(length - 4) + QStringLiteral(".log");
}

TEST_F(WindowLayoutTest, SlotsKeepTheirPlacesInsideTheAreaWhateverTheFileNames) {
  QWidget& area = *korvan.data_entry_area;
  const std::vector<QWidget*> controls = visible_controls(area);
  std::map<QWidget*, QRect> empty_window;
  for (QWidget* control : controls) empty_window[control] = rect_in(*control, area);
  for (EntradaDato* slot : species_slots()) {
    EXPECT_EQ(rect_in(*slot->botonActivo, area).x(), rect_in(*korvan.React_1->botonActivo, area).x());
    EXPECT_EQ(rect_in(*slot->datoentrada, area).x(), rect_in(*korvan.React_1->datoentrada, area).x());
    EXPECT_EQ(rect_in(*slot->botonclearfile, area).x(), rect_in(*korvan.React_1->botonclearfile, area).x());
  }

  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::array<const char*, 5> fixtures = {"window/reactant.log", "window/second-reactant.log", "window/ts.log",
                                               "window/product.log", "window/reactant.log"};
  for (int length : {10, 26, 27, 54, 120, 200}) {
    SCOPED_TRACE("file names of " + std::to_string(length) + " characters");
    for (std::size_t i = 0; i < species_slots().size(); ++i) {
      const QString path = QDir(folder.path()).filePath(name_of_length(length, static_cast<char>('1' + i)));
      QFile::remove(path);
      ASSERT_TRUE(QFile::copy(fixture(fixtures[i]), path));
      EntradaDato& slot = *species_slots()[i];
      ASSERT_TRUE(window.load(slot, path));
      ASSERT_NE(slot.get_Estructura_Seleccionada(), nullptr);
      QApplication::processEvents();

      const ElidedLabel& label = *slot.labelEtiquetafilename;
      EXPECT_EQ(label.text(), QFileInfo(path).fileName()) << "the whole name, for the input summary";
      EXPECT_EQ(label.toolTip(), QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
      EXPECT_LE(label.fontMetrics().horizontalAdvance(label.shown_text()), label.contentsRect().width());
      if (length == 10) {
        EXPECT_EQ(label.shown_text(), label.text());
      }
      if (length >= 54) {
        EXPECT_TRUE(label.shown_text().contains(QChar(0x2026))) << "elided in the middle";
        EXPECT_TRUE(label.shown_text().endsWith(QStringLiteral(".log")));
      }
    }
    for (QWidget* control : controls) {
      const QRect now = rect_in(*control, area);
      EXPECT_EQ(now, empty_window[control]) << describe(*control) << " moved";
      EXPECT_TRUE(QRect(QPoint(0, 0), area.size()).contains(now)) << describe(*control) << " leaves the area";
    }
    expect_no_overlap(controls, area);
  }
}

TEST_F(WindowLayoutTest, SlotsGiveUpTheirRoomRatherThanLeaveTheAreaInTallerFonts) {
  QWidget& area = *korvan.data_entry_area;
  // 5 pixels above and below each slot where the fonts leave them, fewer where not.
  const int gap = rect_in(*korvan.React_2, area).top() - rect_in(*korvan.React_1, area).bottom();
  EXPECT_LE(gap, 2 * 5 + 1);
  EXPECT_GE(gap, 1);
  const int below_last = area.height() - 1 - rect_in(*korvan.product_2, area).bottom();
  EXPECT_GE(below_last, 0) << "Product-2 stays inside the area";
  if (gap < 2 * 5 + 1) {
    EXPECT_LE(below_last, 2 * 5 * 5) << "room is given up only where the area is full";
  }
  EXPECT_EQ(area.height(), 305) << "the theme's fonts fit the area";

  // Fonts too tall for the area even without room: the area grows, and the
  // panels under it move down rather than lie under the slots.
  QString taller = korvan.style.style_sheet();
  qApp->setStyleSheet(taller.replace(QStringLiteral("11pt"), QStringLiteral("16pt")));
  ASSERT_TRUE(window.load(*korvan.product_2, fixture("window/reactant.log")));
  QApplication::processEvents();
  const QRect last_label = rect_in(*korvan.product_2->labelEtiquetafilename, area);
  EXPECT_GT(korvan.product_2->labelEtiquetafilename->fontMetrics().height(), 20) << "the fonts did grow";
  EXPECT_LE(last_label.bottom(), area.height() - 1) << "Product-2's file name stays inside the area";
  EXPECT_LT(rect_in(*korvan.Product_1, area).bottom(), rect_in(*korvan.product_2, area).top());
  const QRect entry = korvan.data_entry_area->geometry();
  EXPECT_GE(korvan.conditions_panel->y(), entry.bottom()) << "the conditions stand below the slots";
  EXPECT_GE(korvan.diffusion_box->y(), korvan.conditions_panel->geometry().bottom());
  EXPECT_GE(korvan.window_scroll->widget()->height(),
            korvan.diffusion_box->geometry().bottom() - korvan.diffusion_box->height() / 2)
      << "the window grew with them";
  korvan.style.apply();
}

TEST_F(WindowLayoutTest, OptionRowsPutNoLabelUnderItsNeighbour) {
  // The results area's options row, from the positions the layout gives.
  const QWidget& results = *korvan.results_area;
  std::vector<QWidget*> row = visible_controls(*korvan.options_row);
  std::sort(row.begin(), row.end(), [&](QWidget* a, QWidget* b) { return a->x() < b->x(); });
  const std::array<int, 10> given = {80, 170, 190, 210, 230, 270, 370, 390, 410, 430};
  ASSERT_EQ(row.size(), given.size());
  int previous_right = 0;
  for (std::size_t i = 0; i < row.size(); ++i) {
    const QRect at = rect_in(*row[i], results);
    EXPECT_GE(at.x(), given[i]) << describe(*row[i]);
    if (i > 0 && at.x() != given[i]) {
      EXPECT_EQ(at.x(), previous_right + OffsetRow::GAP) << "moved only as needed";
    }
    EXPECT_LE(at.right(), Korvan::WINDOW_WIDTH - results.x()) << "within the window";
    previous_right = at.x() + at.width();
  }
  EXPECT_EQ(qobject_cast<QLabel*>(row[0])->text(), "Cage Effects?");
  EXPECT_EQ(qobject_cast<QLabel*>(row[5])->text(), "Print data input?");
  row.push_back(korvan.run_button);
  row.push_back(korvan.clear_button);
  expect_no_overlap(row, results);

  const std::vector<QWidget*> diffusion_row = visible_controls(*korvan.diffusion->button(1)->parentWidget());
  ASSERT_EQ(diffusion_row.size(), 4u);
  expect_no_overlap(diffusion_row, *korvan.diffusion_box);
}

TEST_F(WindowLayoutTest, EveryResultLineCanBeScrolledIntoViewAboveTheNotesBox) {
  load_pathway();
  korvan.cage_efects->button(1)->click();
  korvan.print_data->button(1)->click();
  run_times(4);
  const QWidget& results = *korvan.results_area;
  const int notes_top = korvan.notes_box->y();
  for (QPlainTextEdit* panel : {korvan.salida, korvan.salida2}) {
    ASSERT_GT(panel->verticalScrollBar()->maximum(), 0) << "the runs fill the panel";
    panel->verticalScrollBar()->setValue(panel->verticalScrollBar()->maximum());
    QApplication::processEvents();
    QTextBlock last = panel->document()->lastBlock();
    if (last.text().isEmpty()) last = last.previous();
    EXPECT_TRUE(last.text().startsWith(QStringLiteral("_____")));
    QTextCursor at_last(last);
    const QRect line = panel->cursorRect(at_last);
    EXPECT_GE(line.top(), 0);
    EXPECT_LE(line.bottom(), panel->viewport()->height()) << "the last line lies inside the panel";
    const QPoint bottom_in_results = panel->viewport()->mapTo(&results, line.bottomLeft());
    EXPECT_LT(bottom_in_results.y(), notes_top) << "and above the Notes box";
    EXPECT_LE(rect_in(*panel->verticalScrollBar(), results).bottom(), notes_top);
    EXPECT_LE(rect_in(*panel->parentWidget(), results).bottom(), notes_top) << "the panel's box ends above it";
  }
  for (QScrollBar* bar : {korvan.salida_scroll, korvan.salida2_scroll}) {
    EXPECT_TRUE(bar->isVisible());
    EXPECT_LT(rect_in(*bar, results).bottom(), notes_top) << "the horizontal bars can be reached";
  }
  EXPECT_LE(korvan.notes_box->y() + korvan.notes_box->height() + results.y(), Korvan::WINDOW_HEIGHT);
}

QTextBlock last_block_starting(const QPlainTextEdit& panel, const QString& start) {
  for (QTextBlock block = panel.document()->lastBlock(); block.isValid(); block = block.previous())
    if (block.text().startsWith(start)) return block;
  return {};
}

TEST_F(WindowLayoutTest, PanelsShowTheNewestRunFromItsFirstLine) {
  load_pathway();
  korvan.print_data->button(1)->click();
  run_times(2);
  korvan.salida->verticalScrollBar()->setValue(0);
  korvan.salida2->verticalScrollBar()->setValue(0);
  korvan.salida2_scroll->setValue(korvan.salida2_scroll->maximum());
  run_times(3);

  // The Details panel holds more than a page per run: its newest input
  // summary is the first line shown.
  QPlainTextEdit& details = *korvan.salida2;
  const QTextBlock summary = last_block_starting(details, QStringLiteral("=== Input summary ==="));
  ASSERT_TRUE(summary.isValid());
  EXPECT_EQ(details.cursorForPosition(QPoint(1, 1)).blockNumber(), summary.blockNumber());
  EXPECT_EQ(korvan.salida2_scroll->value(), 0) << "from column 0";

  // The Results block is shorter than a page: all of it is in view.
  QPlainTextEdit& results = *korvan.salida;
  const QTextBlock newest = last_block_starting(results, QStringLiteral("Pathway:"));
  ASSERT_TRUE(newest.isValid());
  EXPECT_GE(results.cursorRect(QTextCursor(newest)).top(), 0);
  EXPECT_GT(results.verticalScrollBar()->value(), 0);
  QTextBlock last = results.document()->lastBlock().previous();
  EXPECT_LE(results.cursorRect(QTextCursor(last)).bottom(), results.viewport()->height());
}

TEST_F(WindowLayoutTest, EveryValueOfARunStandsInsideItsPanel) {
  load_pathway();
  korvan.cage_efects->button(1)->click();
  run_times(1);
  // A barrier of three digits (141.19 kcal/mol) fills the Results line
  // "\tactivation  (kcal/mol):   141.19" to its 40th column.
  korvan.cage_efects->button(0)->click();
  ASSERT_TRUE(window.load(*korvan.transition_rate, fixture("window/high-ts.log")));
  run_times(1);
  ASSERT_TRUE(korvan.salida->toPlainText().contains(QStringLiteral("\tactivation  (kcal/mol):   141.19\n")));
  for (QPlainTextEdit* panel : {korvan.salida, korvan.salida2}) {
    panel->horizontalScrollBar()->setValue(0);
    int lines_with_values = 0;
    for (QTextBlock block = panel->document()->begin(); block.isValid(); block = block.next()) {
      const QString line = block.text();
      if (!line.contains(QRegularExpression(QStringLiteral("[0-9]")))) continue;
      ++lines_with_values;
      QTextCursor end(block);
      end.movePosition(QTextCursor::EndOfBlock);
      EXPECT_LE(panel->cursorRect(end).left(), panel->viewport()->width())
          << line.toStdString() << " runs past the panel's edge";
    }
    EXPECT_GE(lines_with_values, 12);
  }
}

}  // namespace
}  // namespace korvan::gui::testing_support
