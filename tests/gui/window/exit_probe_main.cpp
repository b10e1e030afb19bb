// Started by exit_during_read_test: loads <file> into the first slot and
// quits 300 ms later, by File > Exit ("exit") or by closing the window
// ("close"; "close-with-viewer" first opens a structure viewer, a window of
// its own), while the read still runs. Prints how many reads were running.
#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <memory>

#include "gui/slots/entrada_dato.h"
#include "gui/slots/reader_threads.h"
#include "gui/support/scripted_dialogs.h"
#include "gui/window/korvan.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: korvan_exit_probe <file> exit|close|close-with-viewer\n");
    return 2;
  }
  QApplication application(argc, argv);
  auto dialogs = std::make_shared<korvan::gui::testing::ScriptedDialogs>();
  dialogs->next_open_files.push_back(QString::fromLocal8Bit(argv[1]));
  korvan::gui::Korvan window(dialogs);
  const bool by_menu = std::strcmp(argv[2], "exit") == 0;
  if (std::strcmp(argv[2], "close-with-viewer") == 0)
    QTimer::singleShot(0, window.master.get(), [&window] { window.React_1->view(); });

  QTimer::singleShot(0, window.master.get(), [&window] { window.React_1->botonActivo->click(); });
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
