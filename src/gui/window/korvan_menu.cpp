#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "gui/window/korvan.h"

namespace korvan::gui {

void Korvan::menu() {
  QMenuBar* bar = master->menuBar();
  QMenu* file = bar->addMenu(QStringLiteral("File"));
  save_action = file->addAction(QStringLiteral("Save"));
  QObject::connect(save_action, &QAction::triggered, master.get(), [this] { on_save(); });
  exit_action = file->addAction(QStringLiteral("Exit"));
  QObject::connect(exit_action, &QAction::triggered, master.get(), [] { QCoreApplication::quit(); });

  tools_menu = bar->addMenu(QStringLiteral("Tools"));
  temperature_range_action = tools_menu->addAction(QStringLiteral("Temperature range…"));
  QObject::connect(temperature_range_action, &QAction::triggered, master.get(), [this] { temperature_range(); });
  energy_profile_action = tools_menu->addAction(QStringLiteral("Energy profile…"));
  QObject::connect(energy_profile_action, &QAction::triggered, master.get(), [this] { energy_profile(); });

  QMenu* help = bar->addMenu(QStringLiteral("help"));
  about_action = help->addAction(QStringLiteral("About"));
  QObject::connect(about_action, &QAction::triggered, master.get(), [this] { about(); });
}

}  // namespace korvan::gui
