// The window's peak memory with the structure chooser of one file: the main
// window is built, FILE is read into the transition-state slot, the chooser
// opens, job JOB (1-based; the last by default) is picked and OK pressed.
// Prints the peak resident memory (VmHWM) with the chooser open and once the
// slot has taken the job (read again when it is not the last), and with
// --window-only the peak of the window alone, nothing read. Offscreen unless
// QT_QPA_PLATFORM says otherwise.
//
//   chooser_memory FILE [JOB]
//   chooser_memory --window-only

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "gui/dialogs/user_dialogs.h"
#include "gui/species/entrada_dato.h"
#include "gui/species/select_structure.h"
#include "gui/window/korvan.h"
#include "one_file_dialogs.h"

namespace {

// "VmHWM:    123456 kB" of this process, in MB.
double peak_megabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024.0;
  return -1.0;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: chooser_memory FILE [JOB] | --window-only\n");
    return 2;
  }
  const int job = argc == 3 ? std::atoi(argv[2]) : 0;
  const bool window_only = std::strcmp(argv[1], "--window-only") == 0;
  QApplication application(argc, argv);
  korvan::gui::Korvan window(std::make_shared<korvan_bench::OneFileDialogs>(QString::fromLocal8Bit(argv[1])));
  window.master->show();
  korvan::gui::EntradaDato& slot = *window.transition_rate;
  bool chosen = false;

  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (window_only) {
      std::printf("window alone: peak %.1f MB\n", peak_megabytes());
      QCoreApplication::quit();
      return;
    }
    // The chooser is modal: this timer still runs inside its event loop.
    if (auto* chooser = qobject_cast<korvan::gui::SelectStructure*>(QApplication::activeModalWidget())) {
      chooser->structure_list->setCurrentIndex(job > 0 ? job - 1 : chooser->structure_list->count() - 1);
      std::printf("chooser of %d jobs open: peak %.1f MB\n", chooser->structure_list->count(), peak_megabytes());
      chosen = true;
      chooser->ok_button->click();
      return;
    }
    if (!chosen || slot.Archlog != nullptr) return;
    std::printf("job taken, value shown %s: peak %.1f MB\n", qPrintable(slot.datoentrada->text()), peak_megabytes());
    QCoreApplication::quit();
  });
  QTimer::singleShot(0, &application, [&] {
    poll.start();
    if (!window_only) slot.botonActivo->click();
  });
  return QApplication::exec();
}
