#include <QApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include "gui/network/network_window.h"
#include "gui/widgets/status_label.h"
#include "gui/window/korvan.h"

namespace korvan::gui {

void Korvan::menu() {
  QMenuBar* bar = master->menuBar();
  QMenu* file = bar->addMenu(QStringLiteral("&File"));
  save_action = file->addAction(QStringLiteral("&Save"));
  save_action->setShortcut(QKeySequence::Save);
  QObject::connect(save_action, &QAction::triggered, master.get(), [this] { on_save(); });
  exit_action = file->addAction(QStringLiteral("E&xit"));
  exit_action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  QObject::connect(exit_action, &QAction::triggered, master.get(), [this] {
    if (!leaving_ && !may_quit()) return;
    leaving_ = true;
    QCoreApplication::quit();
  });

  tools_menu = bar->addMenu(QStringLiteral("&Tools"));
  temperature_range_action = tools_menu->addAction(QStringLiteral("&Temperature range…"));
  QObject::connect(temperature_range_action, &QAction::triggered, master.get(), [this] { temperature_range(); });
  energy_profile_action = tools_menu->addAction(QStringLiteral("&Energy profile…"));
  QObject::connect(energy_profile_action, &QAction::triggered, master.get(), [this] { energy_profile(); });
  electron_transfer_action = tools_menu->addAction(QStringLiteral("E&lectron transfer…"));
  QObject::connect(electron_transfer_action, &QAction::triggered, master.get(), [this] { electron_transfer(); });
  // One network window, which keeps its network and result while the program runs.
  QAction* network_action = tools_menu->addAction(QStringLiteral("&Network…"));
  QObject::connect(network_action, &QAction::triggered, master.get(),
                   [this, window = QPointer<NetworkWindow>()]() mutable {
                     if (!window)
                       window = new NetworkWindow(master.get(), *dialogs_, [this] { return network_runs(); });
                     window->show();
                     window->raise();
                     window->activateWindow();
                   });

  QMenu* help = bar->addMenu(QStringLiteral("&help"));
  about_action = help->addAction(QStringLiteral("&About"));
  about_action->setShortcut(QKeySequence(Qt::Key_F1));
  QObject::connect(about_action, &QAction::triggered, master.get(), [this] { about(); });

  // Where a Save wrote its file, at the menu bar's right: a status bar would
  // make the window taller than a 1366 x 768 screen holds.
  status = new StatusLabel(bar);
  bar->setCornerWidget(status, Qt::TopRightCorner);

  // F10 opens the first menu, as desktop menu bars do.
  auto* to_menu_bar = new QShortcut(QKeySequence(Qt::Key_F10), master.get());
  QObject::connect(to_menu_bar, &QShortcut::activated, bar, [bar] {
    bar->setFocus(Qt::MenuBarFocusReason);
    bar->setActiveAction(bar->actions().constFirst());
  });
}

std::vector<NetworkRun> Korvan::network_runs() const { return runs_as_network; }

}  // namespace korvan::gui
