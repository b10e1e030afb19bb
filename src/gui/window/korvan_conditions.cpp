// The conditions panel and the diffusion panel, with diffusion toggling.
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "core/engine/solvents.h"
#include "gui/species/entrada_dato.h"
#include "gui/widgets/character_size.h"
#include "gui/widgets/grid_cell.h"
#include "gui/widgets/offset_row.h"
#include "gui/widgets/placed_area.h"
#include "gui/widgets/view_text.h"
#include "gui/window/korvan.h"
#include "gui/window/themed_widgets.h"

namespace korvan::gui {

namespace {

QLineEdit* entry(QWidget* parent, int chars, const QString& text = QString()) {
  auto* box = new QLineEdit(text, parent);
  set_width_chars(*box, chars);
  return box;
}

// The Yes/No choice of the diffusion question: two labels and two radio
// buttons at fixed offsets from the cell's left edge.
QWidget* yes_no_row(QWidget* parent, QRadioButton*& yes, QRadioButton*& no) {
  auto* row = new OffsetRow(parent);
  row->add(themed_label(QStringLiteral("Yes"), row), 0);
  yes = themed_radio(row);
  row->add(yes, 35);
  row->add(themed_label(QStringLiteral("No"), row), 70);
  no = themed_radio(row);
  row->add(no, 95);
  return row;
}

bool reads_other(const QComboBox& list) { return equals_other(list.currentText().toStdString()); }

}  // namespace

void Korvan::seccion_datos_2(int x, int y) {
  conditions_panel = themed_area(_principal);
  _principal->place_at(conditions_panel, x, y + 25);
  QGridLayout* grid = bare_grid(conditions_panel);

  place(*grid, themed_label(QStringLiteral("Tunneling"), conditions_panel), GridCell(0, 0).with_room(space(1, 5)));
  place(*grid, themed_label(QStringLiteral("YES"), conditions_panel), GridCell(0, 1));
  istunneling = new QButtonGroup(conditions_panel);
  QRadioButton* tunneling_yes = themed_radio(conditions_panel);
  istunneling->addButton(tunneling_yes, 1);
  tunneling_yes->setChecked(true);
  place(*grid, tunneling_yes, GridCell(0, 2));
  Tunneling = entry(conditions_panel, 10);
  Tunneling->setEnabled(false);
  place(*grid, Tunneling, GridCell(0, 4).with_room(space(1, 5)));

  place(*grid, themed_label(QStringLiteral("Temperature(K)"), conditions_panel), GridCell(1, 0));
  Temperatura = entry(conditions_panel, 10, QStringLiteral("298.15"));
  place(*grid, Temperatura, GridCell(1, 4));

  place(*grid, themed_label(QStringLiteral("Reaction path degeneracy"), conditions_panel),
        GridCell(2, 0).with_room(space(1, 5)));
  Reaction_path_degeneracy = entry(conditions_panel, 10, QStringLiteral("1"));
  place(*grid, Reaction_path_degeneracy, GridCell(2, 4).with_room(space(1, 5)));
}

void Korvan::seccion_diffusion(int x, int y) {
  diffusion_box = new QGroupBox(QStringLiteral("Diffusion (optional)"), _principal);
  use_style(*diffusion_box, NamedStyle::Card);
  _principal->place_at(diffusion_box, x, y);
  QGridLayout* grid = bare_grid(diffusion_box);
  const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;

  place(*grid, themed_label(QStringLiteral("Do you want to consider diffusion?"), diffusion_box),
        GridCell(0, 0).with_room(Space{10, 10, 10, 2}).aligned(left));
  QRadioButton* yes = nullptr;
  QRadioButton* no = nullptr;
  place(*grid, yes_no_row(diffusion_box, yes, no), GridCell(0, 1).spanning_columns(2).aligned(left));
  diffusion = new QButtonGroup(diffusion_box);
  diffusion->addButton(yes, 1);
  diffusion->addButton(no, 0);
  no->setChecked(true);
  QObject::connect(diffusion, &QButtonGroup::idClicked, diffusion_box, [this] { isdiffusion(); });

  struct Row {
    const char* label;
    int above;
    int below;
  };
  const std::array<Row, 5> rows = {{{"Solvent", 8, 2},
                                    {"Viscosity (Pa·s) (If other)", 2, 2},
                                    {"Radius (Å) — Reactant-1", 6, 2},
                                    {"Radius (Å) — Reactant-2", 6, 2},
                                    {"Reaction distance (Å)", 2, 10}}};

  solvent = new QComboBox(diffusion_box);
  use_style(*solvent, NamedStyle::Default);
  solvent->setEditable(true);
  solvent->setInsertPolicy(QComboBox::NoInsert);
  solvent->setCompleter(nullptr);
  solvent->addItem(QString());
  for (const Solvent& known : SOLVENTS) solvent->addItem(from_view(known.name));
  solvent->addItem(from_view(OTHER_SOLVENT));
  solvent->setCurrentIndex(-1);
  solvent->setEditText(QString());
  set_width_chars(*solvent, 18);
  solvent->setEnabled(false);
  QObject::connect(solvent, &QComboBox::activated, diffusion_box, [this] { _on_solvent_change(); });

  entry_visc = entry(diffusion_box, 10);
  radius_react_1 = entry(diffusion_box, 10);
  radius_react_2 = entry(diffusion_box, 10);
  reaction_distance = entry(diffusion_box, 10);
  const std::array<QWidget*, 5> fields = {solvent, entry_visc, radius_react_1, radius_react_2, reaction_distance};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    const Row& spec = rows[i];
    place(*grid, themed_label(QString::fromUtf8(spec.label), diffusion_box),
          GridCell(row, 0).with_room(Space{10, 10, spec.above, spec.below}).aligned(left));
    fields[i]->setEnabled(false);
    place(
        *grid, fields[i],
        GridCell(row, 1).spanning_columns(i == 0 ? 2 : 1).with_room(Space{0, 0, spec.above, spec.below}).aligned(left));
  }
}

void Korvan::isdiffusion() {
  // A step of one reactant has no encounter for diffusion to limit: its boxes
  // stay disabled, and a run says that diffusion is not applied.
  const bool one_reactant =
      (React_1->get_Estructura_Seleccionada() != nullptr) != (React_2->get_Estructura_Seleccionada() != nullptr);
  if (diffusion->checkedId() == 1 && !one_reactant) {
    for (QWidget* field : {static_cast<QWidget*>(reaction_distance), static_cast<QWidget*>(radius_react_1),
                           static_cast<QWidget*>(radius_react_2), static_cast<QWidget*>(solvent)})
      field->setEnabled(true);
    style.set_field_background(QString::fromLatin1(KorvanStyles::FIELD_BACKGROUND_ON));
    entry_visc->setEnabled(reads_other(*solvent));
    return;
  }
  for (QWidget* field :
       {static_cast<QWidget*>(radius_react_1), static_cast<QWidget*>(radius_react_2),
        static_cast<QWidget*>(reaction_distance), static_cast<QWidget*>(solvent), static_cast<QWidget*>(entry_visc)})
    field->setEnabled(false);
  style.set_field_background(QString::fromLatin1(KorvanStyles::FIELD_BACKGROUND_OFF));
}

void Korvan::_on_solvent_change() { entry_visc->setEnabled(diffusion->checkedId() == 1 && reads_other(*solvent)); }

}  // namespace korvan::gui
