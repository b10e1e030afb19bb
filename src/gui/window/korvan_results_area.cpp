// The results area: the run options, the Run and Clear buttons, the two
// result panels, the notes box and the Clear menu.
#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "gui/widgets/grid_cell.h"
#include "gui/widgets/offset_row.h"
#include "gui/widgets/placed_area.h"
#include "gui/widgets/result_panel.h"
#include "gui/window/korvan.h"
#include "gui/window/themed_widgets.h"

namespace korvan::gui {

namespace {

constexpr int AREA_WIDTH = 1000;
constexpr int AREA_HEIGHT = 700;
constexpr int PANELS_Y = 70;
constexpr int NOTES_Y = 520;
// The Results panel's values already stand inside its 40 columns at 8; at 4
// every Details value starts in column 32 instead of 40.
constexpr int RESULTS_TAB_CHARS = 8;
constexpr int DETAILS_TAB_CHARS = 4;

// The row of the two run options starts at this x of the results area.
constexpr int OPTIONS_X = 80;
constexpr int OPTIONS_Y = 10;

// A question and its Yes/No integer choice, which starts at 0 ("No"), from
// `question_x` of the results area; Yes, its button, No and its button follow
// at `yes_label_x` + 0, 20, 40 and 60, or as far right as their texts need.
QButtonGroup* yes_no_choice(OffsetRow& row, const QString& question, int question_x, int yes_label_x) {
  auto* choice = new QButtonGroup(&row);
  row.add(themed_label(question, &row), question_x - OPTIONS_X);
  row.add(themed_label(QStringLiteral("Yes"), &row), yes_label_x - OPTIONS_X);
  QRadioButton* yes = themed_radio(&row);
  row.add(yes, yes_label_x + 20 - OPTIONS_X);
  choice->addButton(yes, 1);
  row.add(themed_label(QStringLiteral("No"), &row), yes_label_x + 40 - OPTIONS_X);
  QRadioButton* no = themed_radio(&row);
  row.add(no, yes_label_x + 60 - OPTIONS_X);
  choice->addButton(no, 0);
  no->setChecked(true);
  return choice;
}

}  // namespace

void Korvan::seccion_pantalla(int x, int y) {
  results_area = new PlacedArea(_principal);
  use_style(*results_area, NamedStyle::Default);
  results_area->setFixedSize(AREA_WIDTH, AREA_HEIGHT);
  _principal->place_at(results_area, x, y);
  PlacedArea* area = results_area;

  options_row = new OffsetRow(results_area);
  area->place_at(options_row, OPTIONS_X, OPTIONS_Y);
  cage_efects = yes_no_choice(*options_row, QStringLiteral("Cage Effects?"), 80, 170);
  print_data = yes_no_choice(*options_row, QStringLiteral("Print data input?"), 270, 370);

  run_button = themed_button(QStringLiteral("Data ok, Run"), results_area);
  area->place_at(run_button, 180, 40);
  QObject::connect(run_button, &QPushButton::clicked, results_area, [this] { run_calc(); });
  clear_button = themed_button(QStringLiteral("Clear"), results_area);
  area->place_at(clear_button, 420, 40);
  QObject::connect(clear_button, &QPushButton::clicked, results_area, [this] { _show_clear_menu(*clear_button); });

  _clear_menu = new QMenu(master.get());
  QObject::connect(_clear_menu->addAction(QStringLiteral("Clear Results (left)")), &QAction::triggered, _clear_menu,
                   [this] { clear_results(); });
  QObject::connect(_clear_menu->addAction(QStringLiteral("Clear Details (right)")), &QAction::triggered, _clear_menu,
                   [this] { clear_details(); });
  _clear_menu->addSeparator();
  QObject::connect(_clear_menu->addAction(QStringLiteral("Clear Both")), &QAction::triggered, _clear_menu,
                   [this] { clear_both(); });

  _scrolle_pantalla(*results_area);

  notes_box = new QGroupBox(QStringLiteral("Notes"), results_area);
  use_style(*notes_box, NamedStyle::Card);
  results_area->place_at(notes_box, 0, NOTES_Y);
  QGridLayout* notes = bare_grid(notes_box);
  QLabel* units = themed_label(QStringLiteral("Rate constant units:\n• Bimolecular:  M⁻¹ s⁻¹\n• Unimolecular: s⁻¹"),
                               notes_box, NamedStyle::Info);
  units->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  place(*notes, units, GridCell(0, 0).with_room(space(8, 8)).aligned(Qt::AlignLeft | Qt::AlignVCenter));
  auto* separator = new QFrame(notes_box);
  separator->setFrameShape(QFrame::VLine);
  separator->setFrameShadow(QFrame::Sunken);
  place(*notes, separator, GridCell(0, 1).with_room(space(4, 8)).filling());
  QLabel* scope = themed_label(QStringLiteral("pH effects are not considered.\nSee About ▸ Equations for details."),
                               notes_box, NamedStyle::Info);
  scope->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  place(*notes, scope, GridCell(0, 2).with_room(space(8, 8)).aligned(Qt::AlignLeft | Qt::AlignVCenter));
}

void Korvan::_scrolle_pantalla(PlacedArea& area) {
  result_panels = themed_area(&area);
  area.place_at(result_panels, 0, PANELS_Y);
  // Ends where the Notes box begins, so that neither covers the other.
  result_panels->setFixedHeight(NOTES_Y - PANELS_Y);
  QGridLayout* grid = bare_grid(result_panels);
  QGroupBox* results =
      result_panel_box(QStringLiteral("Results (summary)"), RESULTS_TAB_CHARS, result_panels, salida, salida_scroll);
  QGroupBox* details =
      result_panel_box(QStringLiteral("Details"), DETAILS_TAB_CHARS, result_panels, salida2, salida2_scroll);
  place(*grid, results, GridCell(0, 0).with_room(space(8, 8)).filling());
  place(*grid, details, GridCell(0, 1).with_room(space(8, 8)).filling());
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(0, 1);
}

void Korvan::_show_clear_menu(QWidget& widget) { _clear_menu->popup(widget.mapToGlobal(QPoint(0, widget.height()))); }

void Korvan::clear_results() { salida->clear(); }

void Korvan::clear_details() { salida2->clear(); }

void Korvan::clear_both() {
  clear_results();
  clear_details();
}

}  // namespace korvan::gui
