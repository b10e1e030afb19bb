#include "gui/window/korvan.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

#include "core/version.h"
#include "gui/about/about_window.h"
#include "gui/dialogs/user_dialogs.h"
#include "gui/species/entrada_dato.h"
#include "gui/species/reader_threads.h"
#include "gui/theme/theme_table.h"
#include "gui/widgets/close_guard.h"
#include "gui/widgets/placed_area.h"
#include "gui/widgets/view_text.h"
#include "gui/window/application_icon.h"
#include "gui/window/themed_widgets.h"

namespace korvan::gui {

namespace {

constexpr int ROOT_WIDTH = 1500;
constexpr int ROOT_HEIGHT = 800;

}  // namespace

Korvan::Korvan() : Korvan(std::make_shared<QtUserDialogs>()) {}

Korvan::Korvan(std::shared_ptr<UserDialogs> dialogs) : dialogs_(std::move(dialogs)) { build(); }

Korvan::~Korvan() = default;

void Korvan::build() {
  // The list of runs starts empty. The window holds its root area at (0, 0)
  // and shows the root area's top-left 1160 x 680 pixels.
  master = std::make_unique<QMainWindow>();
  auto* visible = new QWidget;
  visible->setFixedSize(WINDOW_WIDTH, WINDOW_HEIGHT);
  // On a screen smaller than the window the same layout scrolls (fit_to_screen).
  window_scroll = new QScrollArea(master.get());
  window_scroll->setFrameShape(QFrame::NoFrame);
  window_scroll->setWidget(visible);
  master->setCentralWidget(window_scroll);
  _principal = new PlacedArea(visible);
  use_style(*_principal, NamedStyle::Default);
  _principal->move(0, 0);

  // The title, and a fixed size: the menu bar sits above the 1160 x 680 area.
  master->setWindowTitle(from_view(NAME_AND_VERSION));
  master->setWindowIcon(application_icon());
  master->layout()->setSizeConstraint(QLayout::SetFixedSize);
  _principal->setFixedSize(ROOT_WIDTH, ROOT_HEIGHT);

  // The menu and the panels, each at its default position.
  menu();
  seccion_datos_2();
  seccion_diffusion();
  seccion_pantalla();
  seccion_thermochemistry();
  seccion_leer_archivos();

  chain_tab_order();
  CloseGuard::install_on(*master, [this] {
    if (!leaving_ && !may_quit()) return false;
    leaving_ = true;
    return true;
  });

  // The theme first, then the named styles over it.
  select_theme("clearlooks");
  style.apply();

  // Panels at fixed positions take the size of their grids, measured in the
  // fonts that the styles give.
  master->ensurePolished();
  for (PlacedArea* area : master->findChildren<PlacedArea*>()) area->arrange();
  fit_to_screen(master->screen()->availableGeometry().size());
}

void Korvan::chain_tab_order() {
  // As a run is set up: the title and the species, the conditions, the run
  // options, then the Run and Clear buttons and the result panels. Disabled
  // fields are passed over while they are disabled.
  std::vector<QWidget*> order = {Title};
  for (EntradaDato* slot : {React_1, React_2, transition_rate, Product_1, product_2})
    order.insert(order.end(), {slot->botonActivo, slot->botonverfile, slot->botonclearfile});
  order.insert(order.end(), {Tunneling,
                             Temperatura,
                             Reaction_path_degeneracy,
                             diffusion->button(1),
                             diffusion->button(0),
                             solvent,
                             entry_visc,
                             radius_react_1,
                             radius_react_2,
                             reaction_distance,
                             cage_efects->button(1),
                             cage_efects->button(0),
                             print_data->button(1),
                             print_data->button(0),
                             run_button,
                             clear_button,
                             salida,
                             salida2,
                             static_cast<QWidget*>(thermo_source),
                             symmetry_source,
                             spin_orbit});
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

int Korvan::run() {
  master->show();
  const int exit_code = QApplication::exec();
  leave_now_if_readers_run(exit_code);
  return exit_code;
}

void Korvan::about() { open_about_window(master.get(), *dialogs_); }

}  // namespace korvan::gui
