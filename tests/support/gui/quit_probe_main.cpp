// Started by the quit tests: browses each <file> in turn, in the slots in role
// order and then again from the first, and quits as soon as every read has
// started, by File > Exit ("exit") or by closing the window ("close";
// "close-with-viewer" first opens a structure viewer, a window of its own).
// Prints how many reads were running then. The files are named pipes: a plain
// one blocks its read in open(); one given as "held:<pipe>" is opened here for
// writing and gets the start of a job, so its read waits in the middle of the
// file. No read can end before the quit, whatever the machine's speed.
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

#include "gui/species/entrada_dato.h"
#include "gui/species/reader_threads.h"
#include "gui/window/korvan.h"
#include "support/gui/scripted_dialogs.h"

namespace {

constexpr std::string_view HELD = "held:";
constexpr std::string_view JOB_START = " Initial command:\n Temperature   298.150 Kelvin.\n";

// Opens the pipe for reading and writing, so that opening it blocks nowhere
// (Linux and the BSDs allow it; POSIX leaves it open), and writes the start
// of a job. The descriptor stays open until the process ends.
bool hold_open(const char* pipe) {
  const int descriptor = ::open(pipe, O_RDWR);
  if (descriptor < 0) return false;
  return ::write(descriptor, JOB_START.data(), JOB_START.size()) == static_cast<ssize_t>(JOB_START.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: korvan_quit_probe exit|close|close-with-viewer <file>|held:<pipe>...\n");
    return 2;
  }
  QApplication application(argc, argv);
  auto dialogs = std::make_shared<korvan::gui::testing_support::ScriptedDialogs>();
  for (int i = 2; i < argc; ++i) {
    const char* file = argv[i];
    if (std::string_view(file).starts_with(HELD)) {
      file += HELD.size();
      if (!hold_open(file)) {
        std::fprintf(stderr, "korvan_quit_probe: cannot hold %s open\n", file);
        return 2;
      }
    }
    dialogs->next_open_files.push_back(QString::fromLocal8Bit(file));
  }
  korvan::gui::Korvan window(dialogs);
  const std::array<korvan::gui::EntradaDato*, 5> species_slots = {
      window.React_1, window.React_2, window.transition_rate, window.Product_1, window.product_2};
  const bool by_menu = std::strcmp(argv[1], "exit") == 0;
  const int reads = argc - 2;

  if (std::strcmp(argv[1], "close-with-viewer") == 0)
    QTimer::singleShot(0, window.master.get(), [&window] { window.React_1->view(); });
  QTimer::singleShot(0, window.master.get(), [&species_slots, reads] {
    for (int i = 0; i < reads; ++i) species_slots[i % species_slots.size()]->botonActivo->click();
  });
  // Quits once every read runs; after ten seconds it quits anyway, and the
  // count it prints shows what went wrong.
  QElapsedTimer since_start;
  since_start.start();
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, window.master.get(), [&] {
    if (korvan::gui::running_reader_threads() < reads && since_start.elapsed() < 10000) return;
    poll.stop();
    std::printf("reads running at quit: %d\n", korvan::gui::running_reader_threads());
    std::fflush(stdout);
    if (by_menu)
      window.exit_action->trigger();
    else
      window.master->close();
  });
  poll.start(5);
  return window.run();
}
