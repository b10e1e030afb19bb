#include "gui/widgets/result_panel.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "gui/theme/named_styles.h"
#include "gui/widgets/character_size.h"
#include "gui/widgets/grid_cell.h"
#include "gui/widgets/key_swallower.h"
#include "gui/widgets/linked_scroll_bar.h"

namespace korvan::gui {

QGroupBox* result_panel_box(const QString& title, int tab_chars, QWidget* parent, QPlainTextEdit*& panel,
                            QScrollBar*& bar) {
  auto* box = new QGroupBox(title, parent);
  use_style(*box, NamedStyle::Card);
  QGridLayout* grid = bare_grid(box);
  panel = new QPlainTextEdit(box);
  // Results line up by TABs: the fixed-pitch face that multi-line text
  // takes by default.
  panel->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  panel->setLineWrapMode(QPlainTextEdit::NoWrap);
  panel->setUndoRedoEnabled(false);
  panel->document()->setDocumentMargin(2);  // as close to the frame as a terminal's text
  panel->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Its height is what the result area leaves it above the Notes box.
  set_text_width(*panel, 40);
  set_tab_width_chars(*panel, tab_chars);
  // Only the program writes here: no typing, pasting, dropping or cutting;
  // the mouse still selects, and the context menu offers Copy and Select All.
  panel->setReadOnly(true);
  KeySwallower::install_on(*panel);
  grid->addWidget(panel, 0, 0);
  bar = new QScrollBar(Qt::Horizontal, box);
  link_horizontal(*panel, *bar);
  grid->addWidget(bar, 1, 0);
  grid->setRowStretch(0, 1);
  grid->setColumnStretch(0, 1);
  return box;
}

}  // namespace korvan::gui
