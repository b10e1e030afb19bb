// The main window: start state, diffusion toggling, the named styles, the
// read-only result panels and the Clear menu.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <memory>
#include <ostream>

#include "gui/widgets/placed_area.h"
#include "support/gui/qt_application.h"
#include "support/gui/window_driver.h"

namespace korvan::gui::testing_support {
namespace {

QRadioButton* radio(QButtonGroup& group, int value) { return qobject_cast<QRadioButton*>(group.button(value)); }

void click(QButtonGroup& group, int value) { QTest::mouseClick(group.button(value), Qt::LeftButton); }

// Picks an item from the solvent list as the user does.
void pick_solvent(QComboBox& list, const QString& item) {
  const int index = list.findText(item);
  ASSERT_GE(index, 0) << item.toStdString();
  list.setCurrentIndex(index);
  emit list.activated(index);
}

QColor pixel_in_field(QComboBox& list) {
  const QImage image = list.grab().toImage();
  return image.pixelColor(8, image.height() / 2);
}

class MainWindowTest : public ::testing::Test {
 protected:
  WindowUnderTest window;
  Korvan& korvan = *window.korvan;
};

TEST_F(MainWindowTest, StartsWithEveryFieldInItsInitialState) {
  EXPECT_EQ(korvan.master->windowTitle(), "Korvan 2.0");
  EXPECT_FALSE(korvan.master->windowIcon().availableSizes().isEmpty()) << "the window has no icon";
  EXPECT_TRUE(korvan.Ejecuciones.empty());

  EXPECT_EQ(korvan.istunneling->checkedId(), 1);
  EXPECT_TRUE(radio(*korvan.istunneling, 1)->isChecked());
  EXPECT_FALSE(korvan.Tunneling->isEnabled());
  EXPECT_EQ(korvan.Tunneling->text(), "");
  EXPECT_TRUE(korvan.Temperatura->isEnabled());
  EXPECT_EQ(korvan.Temperatura->text(), "298.15");
  EXPECT_TRUE(korvan.Reaction_path_degeneracy->isEnabled());
  EXPECT_EQ(korvan.Reaction_path_degeneracy->text(), "1");
  EXPECT_EQ(korvan.Title->text(), "Title");

  for (QButtonGroup* choice : {korvan.diffusion, korvan.cage_efects, korvan.print_data}) {
    EXPECT_EQ(choice->checkedId(), 0);
    EXPECT_TRUE(radio(*choice, 0)->isChecked());
    EXPECT_FALSE(radio(*choice, 1)->isChecked());
  }
  EXPECT_FALSE(korvan.solvent->isEnabled());
  EXPECT_EQ(korvan.solvent->currentText(), "");
  for (QLineEdit* box : {korvan.entry_visc, korvan.radius_react_1, korvan.radius_react_2, korvan.reaction_distance}) {
    EXPECT_FALSE(box->isEnabled());
    EXPECT_EQ(box->text(), "");
  }
  EXPECT_EQ(korvan.salida->toPlainText(), "");
  EXPECT_EQ(korvan.salida2->toPlainText(), "");

  for (EntradaDato* slot :
       {korvan.React_1, korvan.React_2, korvan.transition_rate, korvan.Product_1, korvan.product_2}) {
    EXPECT_EQ(slot->get_Estructura_Seleccionada(), nullptr);
    EXPECT_EQ(slot->datoentrada->text(), "0.0");
    EXPECT_FALSE(slot->datoentrada->isEnabled());
    EXPECT_TRUE(slot->botonActivo->isEnabled());
    EXPECT_FALSE(slot->botonverfile->isEnabled());
    EXPECT_FALSE(slot->botonclearfile->isEnabled());
    EXPECT_EQ(slot->labelEtiquetafilename->text(), "");
  }
  const QStringList labels = {"React-1", "React-2 (If any)", "Transition state", "Product-1 ", "Product-2 (If any)"};
  const std::array<EntradaDato*, 5> slots_in_order = {korvan.React_1, korvan.React_2, korvan.transition_rate,
                                                      korvan.Product_1, korvan.product_2};
  for (std::size_t i = 0; i < slots_in_order.size(); ++i)
    EXPECT_EQ(slots_in_order[i]->labelEtiquetaNombre->text(), labels[static_cast<int>(i)]);
}

TEST_F(MainWindowTest, WindowHasItsFixedSizeAndPanelsTheirPositions) {
  QWidget* visible = korvan.master->centralWidget();
  EXPECT_EQ(visible->size(), QSize(1160, 680));
  EXPECT_EQ(korvan.master->minimumSize(), korvan.master->maximumSize());
  EXPECT_EQ(korvan._principal->geometry(), QRect(0, 0, 1500, 800));
  EXPECT_EQ(korvan.conditions_panel->pos(), QPoint(30, 325));
  EXPECT_EQ(korvan.diffusion_box->pos(), QPoint(30, 440));
  EXPECT_EQ(korvan.results_area->geometry(), QRect(500, 25, 1000, 700));
  EXPECT_EQ(korvan.result_panels->pos(), QPoint(0, 70));
  EXPECT_EQ(korvan.notes_box->pos(), QPoint(0, 520));
  EXPECT_EQ(korvan.data_entry_area->geometry(), QRect(10, 20, 480, 305));
  EXPECT_EQ(korvan.run_button->pos(), QPoint(180, 40));
  EXPECT_EQ(korvan.clear_button->pos(), QPoint(420, 40));
}

TEST_F(MainWindowTest, MenusHoldTheirItemsInOrder) {
  const QList<QAction*> menus = korvan.master->menuBar()->actions();
  ASSERT_EQ(menus.size(), 3);
  EXPECT_EQ(menus[0]->text(), "&File");
  EXPECT_EQ(menus[1]->text(), "&Tools");
  EXPECT_EQ(menus[2]->text(), "&help");
  QStringList file_items;
  for (QAction* item : menus[0]->menu()->actions()) file_items << item->text();
  EXPECT_EQ(file_items, QStringList({"&Save", "E&xit"}));
  QStringList tools_items;
  for (QAction* item : menus[1]->menu()->actions()) tools_items << item->text();
  EXPECT_EQ(tools_items, QStringList({QString::fromUtf8("&Temperature range…"), QString::fromUtf8("&Energy profile…"),
                                      QString::fromUtf8("E&lectron transfer…"), QString::fromUtf8("&Network…")}));
  ASSERT_EQ(menus[2]->menu()->actions().size(), 1);
  EXPECT_EQ(menus[2]->menu()->actions()[0]->text(), "&About");
  EXPECT_EQ(korvan.save_action->shortcut(), QKeySequence(QKeySequence::Save));
  EXPECT_EQ(korvan.exit_action->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
  EXPECT_EQ(korvan.about_action->shortcut(), QKeySequence(QStringLiteral("F1")));
}

// Tab and Shift+Tab leave a result panel, the window's shortcuts and the
// menu bar still act from it, Ctrl+A and Ctrl+C select and copy its text.
TEST_F(MainWindowTest, KeyboardLeavesTheResultPanelsAndCopiesFromThem) {
  QApplication::setActiveWindow(korvan.master.get());
  korvan.salida->setPlainText(QStringLiteral("k = 3.53e+10\nkappa = 1.2"));
  korvan.salida2->setPlainText(QStringLiteral("details"));
  korvan.salida->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return korvan.salida->hasFocus(); }, 2000));
  QTest::keyClick(korvan.salida, Qt::Key_Tab);
  EXPECT_TRUE(korvan.salida2->hasFocus()) << "Tab goes on to Details";
  QTest::keyClick(korvan.salida2, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(korvan.salida->hasFocus()) << "Shift+Tab comes back";

  QApplication::clipboard()->clear();
  QTest::keyClick(korvan.salida, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(korvan.salida, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), korvan.salida->toPlainText());
  EXPECT_EQ(korvan.salida->toPlainText(), QStringLiteral("k = 3.53e+10\nkappa = 1.2"));

  QSignalSpy saves(korvan.save_action, &QAction::triggered);
  QTest::keyClick(korvan.salida, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(saves.count(), 1) << "Ctrl+S reaches the window from the panel";
  ASSERT_EQ(window.dialogs->boxes.size(), 1u);
  window.dialogs->boxes.clear();

  QTest::keyClick(korvan.salida, Qt::Key_F10);
  QMenuBar* bar = korvan.master->menuBar();
  EXPECT_EQ(bar->activeAction(), bar->actions().constFirst()) << "F10 opens the File menu";
  if (QMenu* open = bar->actions().constFirst()->menu()) open->close();
}

TEST_F(MainWindowTest, TabGoesFromTheTitleThroughTheSlotsToTheRunButton) {
  QApplication::setActiveWindow(korvan.master.get());
  korvan.Title->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return korvan.Title->hasFocus(); }, 2000));
  std::vector<QWidget*> reached;
  for (int i = 0; i < 40 && reached.size() < 40; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    reached.push_back(QApplication::focusWidget());
    if (reached.back() == korvan.run_button) break;
  }
  const std::vector<QWidget*> expected = {korvan.React_1->botonActivo,
                                          korvan.React_2->botonActivo,
                                          korvan.transition_rate->botonActivo,
                                          korvan.Product_1->botonActivo,
                                          korvan.product_2->botonActivo,
                                          korvan.Temperatura,
                                          korvan.Reaction_path_degeneracy,
                                          korvan.diffusion->button(1),
                                          korvan.cage_efects->button(1),
                                          korvan.print_data->button(1),
                                          korvan.run_button};
  // Each Yes/No pair is one stop: the arrow keys move between its buttons.
  EXPECT_EQ(reached, expected) << "the empty slots' view and clear are disabled and passed over";
}

struct ToggleCase {
  const char* name;
  const char* solvent_typed;      // typed text, or nullptr
  const char* solvent_picked;     // item picked after typing, or nullptr
  int click_first;                // diffusion radio clicked before typing/picking
  int click_after;                // clicked after, or -1
  bool diffusion_fields_enabled;  // solvent, radii, distance
  bool viscosity_enabled;
};

// Test names and failure messages show the case by its name, not its bytes.
void PrintTo(const ToggleCase& c, std::ostream* out) { *out << c.name; }

class DiffusionToggling : public MainWindowTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(DiffusionToggling, EnablesTheFieldsOfItsState) {
  const ToggleCase& c = GetParam();
  korvan.radius_react_1->setText("2.5");
  click(*korvan.diffusion, c.click_first);
  if (c.solvent_typed != nullptr) QTest::keyClicks(korvan.solvent->lineEdit(), QString::fromLatin1(c.solvent_typed));
  if (c.solvent_picked != nullptr) pick_solvent(*korvan.solvent, QString::fromLatin1(c.solvent_picked));
  if (c.click_after >= 0) click(*korvan.diffusion, c.click_after);

  for (QWidget* field : {static_cast<QWidget*>(korvan.solvent), static_cast<QWidget*>(korvan.radius_react_1),
                         static_cast<QWidget*>(korvan.radius_react_2), static_cast<QWidget*>(korvan.reaction_distance)})
    EXPECT_EQ(field->isEnabled(), c.diffusion_fields_enabled);
  EXPECT_EQ(korvan.entry_visc->isEnabled(), c.viscosity_enabled);
  EXPECT_EQ(korvan.radius_react_1->text(), "2.5") << "toggling clears no field";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DiffusionToggling,
    ::testing::Values(ToggleCase{"YesWithEmptySolvent", nullptr, nullptr, 1, -1, true, false},
                      ToggleCase{"PickingOtherEnablesViscosity", nullptr, "Other", 1, -1, true, true},
                      ToggleCase{"PickingWaterDisablesItAgain", nullptr, "Water", 1, -1, true, false},
                      ToggleCase{"TypedOtherEnablesNothingAtOnce", "  OTHER ", nullptr, 1, -1, true, false},
                      ToggleCase{"TypedOtherCountsOnTheNextClick", "  OTHER ", nullptr, 1, 1, true, true},
                      ToggleCase{"NoDisablesAnEnabledViscosity", nullptr, "Other", 1, 0, false, false},
                      ToggleCase{"YesAgainRestoresTheViscosity", nullptr, "Other", 0, 1, true, true},
                      ToggleCase{"PickingOtherWithDiffusionOff", nullptr, "Other", 0, -1, false, false}),
    [](const ::testing::TestParamInfo<ToggleCase>& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, DiffusionOffKeepsEveryTypedValue) {
  click(*korvan.diffusion, 1);
  pick_solvent(*korvan.solvent, "Other");
  korvan.entry_visc->setText("0.001");
  korvan.radius_react_2->setText("3");
  korvan.reaction_distance->setText("5.5");
  click(*korvan.diffusion, 0);
  EXPECT_EQ(korvan.solvent->currentText(), "Other");
  EXPECT_EQ(korvan.entry_visc->text(), "0.001");
  EXPECT_EQ(korvan.radius_react_2->text(), "3");
  EXPECT_EQ(korvan.reaction_distance->text(), "5.5");
}

TEST_F(MainWindowTest, DropDownFieldsTurnWhiteWhileDiffusionIsOn) {
  EXPECT_EQ(korvan.style.field_background(), "#f0f0f0");
  click(*korvan.diffusion, 1);
  EXPECT_EQ(korvan.style.field_background(), "white");
  EXPECT_EQ(pixel_in_field(*korvan.solvent), QColor(Qt::white));
  click(*korvan.diffusion, 0);
  EXPECT_EQ(korvan.style.field_background(), "#f0f0f0");
  EXPECT_EQ(pixel_in_field(*korvan.solvent), QColor("#f0f0f0"));
}

TEST_F(MainWindowTest, DropDownFieldBackgroundColoursOnlyTheTextField) {
  click(*korvan.diffusion, 1);
  QComboBox& list = *korvan.solvent;
  QApplication::processEvents();
  const QImage white = list.grab().toImage();
  korvan.style.set_field_background(QString::fromLatin1(KorvanStyles::FIELD_BACKGROUND_OFF));
  QApplication::processEvents();
  const QImage grey = list.grab().toImage();
  ASSERT_EQ(white.size(), grey.size());
  EXPECT_EQ(white.pixelColor(8, white.height() / 2), QColor(Qt::white));
  EXPECT_EQ(grey.pixelColor(8, grey.height() / 2), QColor("#f0f0f0"));
  // The arrow button is the theme's, drawn alike under either colour.
  QStyleOptionComboBox option;
  option.initFrom(&list);
  option.editable = true;
  const QRect arrow = list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &list);
  ASSERT_GT(arrow.width(), 4);
  int differing = 0;
  for (int x = arrow.left() + 2; x < arrow.right() - 1; ++x)
    for (int y = arrow.top() + 2; y < arrow.bottom() - 1; ++y)
      if (white.pixelColor(x, y) != grey.pixelColor(x, y)) ++differing;
  EXPECT_EQ(differing, 0);
}

TEST_F(MainWindowTest, ThemeAndNamedStylesReachTheirWidgets) {
  const QImage notes = korvan.notes_box->grab().toImage();
  EXPECT_EQ(notes.pixelColor(notes.width() - 6, notes.height() - 6), QColor("#f7f7f7"));

  const auto info_labels = korvan.notes_box->findChildren<QLabel*>();
  ASSERT_EQ(info_labels.size(), 2);
  EXPECT_EQ(info_labels[0]->text(), "Rate constant units:\n• Bimolecular:  M⁻¹ s⁻¹\n• Unimolecular: s⁻¹");
  EXPECT_EQ(info_labels[1]->text(), "pH effects are not considered.\nSee About ▸ Equations for details.");
  for (QLabel* label : info_labels) {
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor("#555555"));
    EXPECT_EQ(label->font().pointSize(), 12);
  }
  EXPECT_EQ(korvan.diffusion_box->font().pointSize(), 12);
  EXPECT_TRUE(korvan.diffusion_box->font().bold());
  EXPECT_EQ(korvan.React_1->labelEtiquetaNombre->font().pointSize(), 11);
  // The text panels are plain widgets: no named style reaches them.
  EXPECT_FALSE(korvan.salida->font().bold());
  EXPECT_NE(korvan.salida->font().family(), "Helvetica");
}

TEST_F(MainWindowTest, KeyPressesLeaveBothPanelsUnchanged) {
  korvan.salida->appendPlainText("results so far");
  korvan.salida2->appendPlainText("details so far");
  for (QPlainTextEdit* panel : {korvan.salida, korvan.salida2}) {
    const QString before = panel->toPlainText();
    panel->setFocus();
    QTest::keyClicks(panel, "typed text");
    QTest::keyClick(panel, Qt::Key_Backspace);
    QTest::keyClick(panel, Qt::Key_Delete);
    QTest::keyClick(panel, Qt::Key_Return);
    panel->selectAll();
    QTest::keyClick(panel, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(panel, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(panel->toPlainText(), before);
  }
}

// The texts of a menu's visible items, without mnemonics and shortcuts.
QStringList item_texts(const QMenu& menu) {
  QStringList texts;
  for (QAction* action : menu.actions()) {
    if (action->isSeparator() || !action->isVisible()) continue;
    texts << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
  }
  return texts;
}

void trigger(QMenu& menu, const char* item) {
  for (QAction* action : menu.actions())
    if (action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')) == QLatin1String(item))
      action->trigger();
}

void drop_text(QWidget& target, const QString& text) {
  QMimeData data;
  data.setText(text);
  const QPoint at = target.rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&target, &enter);
  QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&target, &move);
  QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&target, &drop);
}

void drag_with_left_button(QWidget& target, QPoint from, QPoint to) {
  QTest::mousePress(&target, Qt::LeftButton, Qt::NoModifier, from);
  QMouseEvent move(QEvent::MouseMove, QPointF(to), target.mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(&target, &move);
  QTest::mouseRelease(&target, Qt::LeftButton, Qt::NoModifier, to);
}

TEST_F(MainWindowTest, MouseCanSelectInBothPanelsButNeitherPasteNorDropNorMenuChangesThem) {
  QApplication::clipboard()->setText(QStringLiteral("from the clipboard"));
  if (QApplication::clipboard()->supportsSelection())
    QApplication::clipboard()->setText(QStringLiteral("from the selection"), QClipboard::Selection);
  for (QPlainTextEdit* panel : {korvan.salida, korvan.salida2}) {
    panel->appendPlainText("Pathway:  written by the program\nsecond line");
    const QString before = panel->toPlainText();

    const std::unique_ptr<QMenu> menu(panel->createStandardContextMenu());
    EXPECT_EQ(item_texts(*menu), QStringList({"Copy", "Select All"}));

    QTest::mouseClick(panel->viewport(), Qt::MiddleButton, Qt::NoModifier, QPoint(20, 8));
    drop_text(*panel->viewport(), QStringLiteral("dropped text"));
    EXPECT_EQ(panel->toPlainText(), before);

    drag_with_left_button(*panel->viewport(), QPoint(4, 8), QPoint(120, 8));
    EXPECT_TRUE(panel->textCursor().hasSelection()) << "the mouse still selects";
    drag_with_left_button(*panel->viewport(), QPoint(30, 8), QPoint(30, 30));  // moves no selected text
    EXPECT_EQ(panel->toPlainText(), before);

    // Select All and Copy from the menu do what they say.
    trigger(*menu, "Select All");
    const std::unique_ptr<QMenu> with_selection(panel->createStandardContextMenu());
    trigger(*with_selection, "Copy");
    EXPECT_EQ(QApplication::clipboard()->text(), before);
    QApplication::clipboard()->setText(QStringLiteral("from the clipboard"));
  }
}

TEST_F(MainWindowTest, HorizontalBarsAreLinkedBothWaysToTheirPanels) {
  korvan.salida->appendPlainText(QString(400, QLatin1Char('x')));
  QApplication::processEvents();
  QScrollBar* own = korvan.salida->horizontalScrollBar();
  ASSERT_GT(own->maximum(), 0);
  EXPECT_EQ(korvan.salida_scroll->maximum(), own->maximum());
  korvan.salida_scroll->setValue(40);
  EXPECT_EQ(own->value(), 40);
  own->setValue(own->maximum());
  EXPECT_EQ(korvan.salida_scroll->value(), own->maximum());
}

TEST_F(MainWindowTest, ClearMenuOpensUnderTheClearButton) {
  QStringList items;
  for (QAction* item : korvan._clear_menu->actions()) items << (item->isSeparator() ? "-" : item->text());
  EXPECT_EQ(items, QStringList({"Clear Results (left)", "Clear Details (right)", "-", "Clear Both"}));

  QTest::mouseClick(korvan.clear_button, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([this] { return korvan._clear_menu->isVisible(); }));
  korvan._clear_menu->close();

  // The offscreen screen is narrower than the window, and a menu is kept on
  // its screen: the position is checked under a widget near the left edge.
  korvan.master->move(0, 0);
  QWidget& anchor = *korvan.React_1->botonActivo;
  korvan._show_clear_menu(anchor);
  ASSERT_TRUE(QTest::qWaitFor([this] { return korvan._clear_menu->isVisible(); }));
  EXPECT_EQ(korvan._clear_menu->geometry().topLeft(), anchor.mapToGlobal(QPoint(0, anchor.height())));
  korvan._clear_menu->close();
}

TEST_F(MainWindowTest, ClearItemsEmptyTheirPanels) {
  struct Case {
    const char* item;
    bool results_left;
    bool details_left;
  };
  const Case cases[] = {
      {"Clear Results (left)", false, true}, {"Clear Details (right)", true, false}, {"Clear Both", false, false}};
  for (const Case& c : cases) {
    korvan.salida->setPlainText("results");
    korvan.salida2->setPlainText("details");
    for (QAction* item : korvan._clear_menu->actions())
      if (item->text() == QLatin1String(c.item)) item->trigger();
    EXPECT_EQ(korvan.salida->toPlainText().isEmpty(), !c.results_left) << c.item;
    EXPECT_EQ(korvan.salida2->toPlainText().isEmpty(), !c.details_left);
  }
}

}  // namespace
}  // namespace korvan::gui::testing_support
