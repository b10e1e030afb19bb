// Started by the quit tests: browses each <file> in turn, in the slots in role
// order and then again from the first, and quits 300 ms later by File > Exit
// ("exit") or by closing the window ("close"; "close-with-viewer" first opens
// a structure viewer, a window of its own) while the reads run. Prints how
// many reads were running.
#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>

#include "gui/species/entrada_dato.h"
#include "gui/species/reader_threads.h"
#include "gui/window/korvan.h"
#include "support/gui/scripted_dialogs.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: korvan_quit_probe exit|close|close-with-viewer <file>...\n");
    return 2;
  }
  QApplication application(argc, argv);
  auto dialogs = std::make_shared<korvan::gui::testing_support::ScriptedDialogs>();
  for (int i = 2; i < argc; ++i) dialogs->next_open_files.push_back(QString::fromLocal8Bit(argv[i]));
  korvan::gui::Korvan window(dialogs);
  const std::array<korvan::gui::EntradaDato*, 5> species_slots = {window.React_1, window.React_2, window.transition_rate,
                                                                  window.Product_1, window.product_2};
  const bool by_menu = std::strcmp(argv[1], "exit") == 0;
  const int reads = argc - 2;

  if (std::strcmp(argv[1], "close-with-viewer") == 0)
    QTimer::singleShot(0, window.master.get(), [&window] { window.React_1->view(); });
  QTimer::singleShot(0, window.master.get(), [&species_slots, reads] {
    for (int i = 0; i < reads; ++i) species_slots[i % species_slots.size()]->botonActivo->click();
  });
  QTimer::singleShot(300, window.master.get(), [&window, by_menu] {
    std::printf("reads running at quit: %d\n", korvan::gui::running_reader_threads());
    std::fflush(stdout);
    if (by_menu)
      window.exit_action->trigger();
    else
      window.master->close();
  });
  return window.run();
}
