// The data-entry panel: the run title and the five species slots, with the
// role callbacks that test and show each species.
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <algorithm>
#include <functional>
#include <vector>

#include "core/format/number_format.h"
#include "core/job/estructura.h"
#include "core/report/window_texts.h"
#include "gui/dialogs/user_dialogs.h"
#include "gui/species/entrada_dato.h"
#include "gui/widgets/grid_cell.h"
#include "gui/widgets/placed_area.h"
#include "gui/widgets/view_text.h"
#include "gui/window/korvan.h"
#include "gui/window/themed_widgets.h"

namespace korvan::gui {

namespace {

constexpr int AREA_WIDTH = 480;
constexpr int AREA_HEIGHT = 305;
constexpr int GRID_X = 10;
constexpr int GRID_Y = 10;
constexpr int SLOT_ROOM = 5;  // pixels above and below each slot, where they fit

// Keeps the five slots inside the area: each gets SLOT_ROOM pixels above and
// below it, or as many as the area's height leaves once the fonts have given
// the rows their heights; fonts so tall that the rows do not fit at all ask
// for a taller area. Measured again whenever the grid is laid out anew.
class SlotsFit : public QObject {
 public:
  using AreaHeight = std::function<void(int)>;

  SlotsFit(QWidget& grid, std::vector<QWidget*> title_row, std::vector<EntradaDato*> species,
           std::vector<QWidget*> slot_cells, AreaHeight set_area_height)
      : QObject(&grid),
        title_row_(std::move(title_row)),
        slots_(std::move(species)),
        slot_cells_(std::move(slot_cells)),
        set_area_height_(std::move(set_area_height)) {
    grid.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::LayoutRequest) fit();
    return QObject::eventFilter(watched, event);
  }

 private:
  void fit() {
    int rows_height = 0;
    for (const QWidget* widget : title_row_) rows_height = std::max(rows_height, widget->sizeHint().height());
    for (const EntradaDato* slot : slots_) rows_height += slot->sizeHint().height();
    const int spare = AREA_HEIGHT - GRID_Y - rows_height;
    const int room = std::clamp(spare / (2 * static_cast<int>(slots_.size())), 0, SLOT_ROOM);
    set_area_height_(std::max(AREA_HEIGHT, GRID_Y + rows_height));
    for (QWidget* cell : slot_cells_) {
      QLayout* holder = cell->layout();
      if (holder != nullptr && holder->contentsMargins() != QMargins(0, room, 0, room))
        holder->setContentsMargins(0, room, 0, room);
    }
  }

  std::vector<QWidget*> title_row_;
  std::vector<EntradaDato*> slots_;
  std::vector<QWidget*> slot_cells_;
  AreaHeight set_area_height_;
};

}  // namespace

void Korvan::seccion_leer_archivos(int x, int y) {
  data_entry_area = new PlacedArea(_principal);
  use_style(*data_entry_area, NamedStyle::Default);
  data_entry_area->setFixedSize(AREA_WIDTH, AREA_HEIGHT);
  _principal->place_at(data_entry_area, x, y + 10);

  QLabel* caption = themed_label(QStringLiteral("Data entry"), _principal);
  caption->setStyleSheet(QStringLiteral("font: bold 9pt \"calibri\";"));
  _principal->place_at(caption, x, y);

  data_entry_grid = new QWidget;
  data_entry_area->place_at(data_entry_grid, GRID_X, GRID_Y);
  QGridLayout* grid = bare_grid(data_entry_grid);
  QLabel* run_title = themed_label(QStringLiteral("Run title"), data_entry_grid);
  place(*grid, run_title, GridCell(1, 1));
  Title = new QLineEdit(QStringLiteral("Title"), data_entry_grid);
  place(*grid, Title, GridCell(1, 2));

  // The slots and their role callbacks, in role order.
  struct SlotOfRole {
    EntradaDato*& slot;
    bool (Korvan::*callback)(const Structure&);
  };
  const std::array<SlotOfRole, ROLE_COUNT> role_slots = {{{React_1, &Korvan::def_react_1},
                                                          {React_2, &Korvan::def_react_2},
                                                          {transition_rate, &Korvan::deftransition_rate},
                                                          {Product_1, &Korvan::def_product_1},
                                                          {product_2, &Korvan::defproduct_2}}};
  int row = 2;
  std::vector<EntradaDato*> species;
  std::vector<QWidget*> slot_cells;
  for (const Role& role : ROLES) {
    const SlotOfRole& entry = role_slots[role.slot()];
    entry.slot = new EntradaDato(data_entry_grid, *dialogs_);
    species.push_back(entry.slot);
    slot_cells.push_back(
        place(*grid, entry.slot, GridCell(row++, 1).spanning_columns(3).with_room(space(0, SLOT_ROOM))));
    entry.slot->Activar(from_view(role.slot_caption), [this, callback = entry.callback](const Structure& estructura) {
      return (this->*callback)(estructura);
    });
    entry.slot->role_name = std::string(role.name);
    QObject::connect(entry.slot, &EntradaDato::reading_changed, data_entry_area, [this] { _update_run_button(); });
  }
  for (EntradaDato* reactant : {React_1, React_2})
    QObject::connect(reactant, &EntradaDato::chosen_changed, data_entry_area, [this] { isdiffusion(); });
  new SlotsFit(*data_entry_grid, {run_title, Title}, std::move(species), std::move(slot_cells),
               [this](int height) { set_data_entry_height(height); });
}

void Korvan::set_data_entry_height(int height) {
  const int growth = height - data_entry_area->height();
  if (growth == 0) return;
  // The panels below the data entry move down with its bottom edge, and the
  // window's area grows as much.
  data_entry_area->setFixedHeight(height);
  for (QWidget* below : {conditions_panel, static_cast<QWidget*>(diffusion_box)})
    below->move(below->x(), below->y() + growth);
  QWidget& content = *window_scroll->widget();
  content.setFixedHeight(content.height() + growth);
  _principal->setFixedHeight(_principal->height() + growth);
  if (master->screen() != nullptr) fit_to_screen(master->screen()->availableGeometry().size());
}

bool Korvan::_check_loaded(const Role& role, const Estructura& estructura) {
  // Korvan's own thermochemistry needs frequencies (or an atom), not printed sums.
  const std::optional<CheckFailure> failure =
      own_thermochemistry() ? check_loaded_for_own_thermochemistry(role, estructura) : check_loaded(role, estructura);
  if (!failure) return true;
  dialogs_->error(master.get(), QString::fromStdString(failure->title), QString::fromStdString(failure->text));
  return false;
}

bool Korvan::accept_species(const Role& role, EntradaDato& slot, const Structure& estructura) {
  if (!_check_loaded(role, *estructura)) return false;
  slot.setDato(as_double(estructura->Thermal_Free_Energies.getValue()));
  LoadedMap species = _get_loaded_map();
  species[role.slot()] = estructura;
  show_run_temperature(species);
  return true;
}

void Korvan::show_run_temperature(const LoadedMap& species) {
  // The temperature the next run takes, else (before a transition state or
  // Product-1 is loaded) React-1's.
  // With Korvan's own thermochemistry a typed temperature is the run's: it stays.
  if (own_thermochemistry() && Temperatura->isModified()) return;
  const RoleIndex source = run_temperature_role(species).value_or(RoleIndex::React1);
  const Structure& estructura = species[role_at(source).slot()];
  if (!estructura) return;
  const QString shown = QString::fromStdString(format_raw(estructura->temp.getValue()));
  // A value the user typed while the box was open is not used by any run: say so.
  if (Temperatura->isEnabled() && Temperatura->isModified() && Temperatura->text().trimmed() != shown)
    dialogs_->information(master.get(), from_view(TYPED_TEMPERATURE_TITLE),
                          QString::fromStdString(typed_temperature_replaced_text(
                              Temperatura->text().trimmed().toStdString(), shown.toStdString(), role_at(source).name)));
  Temperatura->setEnabled(true);
  Temperatura->setText(shown);
  Temperatura->setEnabled(own_thermochemistry());
}

bool Korvan::def_react_1(const Structure& estructura) {
  return accept_species(role_at(RoleIndex::React1), *React_1, estructura);
}

bool Korvan::def_react_2(const Structure& estructura) {
  return accept_species(role_at(RoleIndex::React2), *React_2, estructura);
}

bool Korvan::deftransition_rate(const Structure& estructura) {
  return accept_species(role_at(RoleIndex::TransitionState), *transition_rate, estructura);
}

bool Korvan::def_product_1(const Structure& estructura) {
  return accept_species(role_at(RoleIndex::Product1), *Product_1, estructura);
}

bool Korvan::defproduct_2(const Structure& estructura) {
  return accept_species(role_at(RoleIndex::Product2), *product_2, estructura);
}

LoadedMap Korvan::_get_loaded_map() const {
  return {React_1->get_Estructura_Seleccionada(), React_2->get_Estructura_Seleccionada(),
          transition_rate->get_Estructura_Seleccionada(), Product_1->get_Estructura_Seleccionada(),
          product_2->get_Estructura_Seleccionada()};
}

}  // namespace korvan::gui
