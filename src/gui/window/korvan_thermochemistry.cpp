// The thermochemistry choices: where the species' energies come from, their
// symmetry numbers and the atoms' spin-orbit levels, in a small box right of
// the Notes box (the window keeps its size).
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "core/engine/pathway_run.h"
#include "core/engine/symmetry_choice.h"
#include "gui/widgets/grid_cell.h"
#include "gui/widgets/placed_area.h"
#include "gui/widgets/view_text.h"
#include "gui/window/korvan.h"
#include "gui/window/themed_widgets.h"

namespace korvan::gui {

namespace {

// Right of the Notes box, in the results area's coordinates.
constexpr int BOX_X = 455;
constexpr int BOX_Y = 520;

template <std::size_t N>
QComboBox* choice_list(QWidget* parent, const std::array<std::string_view, N>& names,
                       const std::array<const char*, N>& shown, const QString& tip) {
  auto* list = new QComboBox(parent);
  use_style(*list, NamedStyle::Default);
  for (std::size_t i = 0; i < N; ++i) list->addItem(QString::fromUtf8(shown[i]), from_view(names[i]));
  list->setToolTip(tip);
  return list;
}

}  // namespace

void Korvan::seccion_thermochemistry() {
  thermochemistry_box = new QGroupBox(QStringLiteral("Thermochemistry"), results_area);
  use_style(*thermochemistry_box, NamedStyle::Card);
  results_area->place_at(thermochemistry_box, BOX_X, BOX_Y);
  QGridLayout* grid = bare_grid(thermochemistry_box);
  const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;

  thermo_source = choice_list(thermochemistry_box, THERMO_SOURCE_NAMES, {"As printed", "Korvan's"},
                              QStringLiteral("G, H and E+ZPE as each file prints them, or from Korvan's own "
                                             "thermochemistry of the frequencies at the run's temperature"));
  symmetry_source =
      choice_list(thermochemistry_box, SYMMETRY_SOURCE_NAMES, {"File's", "Geometry's"},
                  QStringLiteral("Rotational symmetry numbers as each file prints them, or from each geometry's "
                                 "point group"));
  spin_orbit = new QCheckBox(QStringLiteral("Atoms' spin–orbit levels"), thermochemistry_box);
  use_style(*spin_orbit, NamedStyle::Default);
  spin_orbit->setToolTip(QStringLiteral("Atoms of the built-in table get their ground term's fine-structure levels"));

  place(*grid, themed_label(QStringLiteral("Energies"), thermochemistry_box),
        GridCell(0, 0).with_room(Space{6, 4, 2, 1}).aligned(left));
  place(*grid, thermo_source, GridCell(0, 1).with_room(Space{0, 6, 2, 1}).aligned(left));
  place(*grid, themed_label(QStringLiteral("σ"), thermochemistry_box),
        GridCell(1, 0).with_room(Space{6, 4, 1, 1}).aligned(left));
  place(*grid, symmetry_source, GridCell(1, 1).with_room(Space{0, 6, 1, 1}).aligned(left));
  place(*grid, spin_orbit, GridCell(2, 0).spanning_columns(2).with_room(Space{6, 6, 1, 4}).aligned(left));
  QObject::connect(thermo_source, &QComboBox::currentIndexChanged, thermochemistry_box,
                   [this] { on_thermo_source_change(); });
}

bool Korvan::own_thermochemistry() const {
  return thermo_source->currentData().toString().toStdString() ==
         THERMO_SOURCE_NAMES[static_cast<std::size_t>(ThermoSource::korvan)];
}

void Korvan::on_thermo_source_change() {
  // A printed G holds at its file's temperature only; Korvan's at any.
  Temperatura->setEnabled(own_thermochemistry());
  if (own_thermochemistry()) return;
  Temperatura->setModified(false);
  show_run_temperature(_get_loaded_map());
}

}  // namespace korvan::gui
