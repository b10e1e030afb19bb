// How the desktop window responds: the time from start to the first painted
// window, and the event loop's longest stall while a large generated file
// (500 MB unless --megabytes says otherwise) is read into a species slot.
// Goals: first paint under 300 ms, longest stall under 50 ms.
//
//   gui_responsiveness [--megabytes N] [--file PATH]
//
// Run by bench/gui-responsiveness, which passes the launch time in
// KORVAN_BENCH_LAUNCH_NS (CLOCK_REALTIME nanoseconds) so that the start-up
// figure includes loading the program. Offscreen unless QT_QPA_PLATFORM says
// otherwise.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "gui/dialogs/user_dialogs.h"
#include "gui/species/entrada_dato.h"
#include "gui/window/korvan.h"
#include "one_file_dialogs.h"

namespace {

using Clock = std::chrono::steady_clock;

double milliseconds(Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

// Milliseconds since the launcher's timestamp, or -1 without one.
double since_launch_ms() {
  const QByteArray launch = qgetenv("KORVAN_BENCH_LAUNCH_NS");
  if (launch.isEmpty()) return -1.0;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const long long now_ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
  return static_cast<double>(now_ns - launch.toLongLong()) / 1e6;
}

// One job whose thermochemistry comes after `megabytes` of lines that no
// recogniser takes, so the whole file must be read before the slot fills.
bool write_large_file(const QString& path, int megabytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(
      " Entering Gaussian System, Link 0=g16\n Initial command:\n --------\n large generated job\n --------\n"
      " ******    1 imaginary frequencies (negative Signs) ******\n Frequencies --  -1250.4312   1727.3648\n");
  QByteArray block;
  while (block.size() < (1 << 20)) block += " Filler line of a long Gaussian output, read and ignored.   0.0\n";
  for (int i = 0; i < megabytes; ++i)
    if (file.write(block) != block.size()) return false;
  file.write(
      " Temperature   298.150 Kelvin.  Pressure   1.00000 Atm.\n"
      " Sum of electronic and zero-point Energies=          -99.975000\n"
      " Sum of electronic and thermal Enthalpies=           -99.971000\n"
      " Sum of electronic and thermal Free Energies=        -99.995000\n");
  return file.flush();
}

// Notes the first paint of any widget of the watched window.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QWidget& window) : window_(window) {}
  bool painted() const { return painted_; }
  Clock::time_point when() const { return when_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!painted_ && event->type() == QEvent::Paint) {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget != nullptr && widget->window() == &window_) {
        painted_ = true;
        when_ = Clock::now();
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget& window_;
  bool painted_ = false;
  Clock::time_point when_;
};

struct Options {
  int megabytes = 500;
  QString file;
};

Options parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--megabytes") == 0) options.megabytes = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--file") == 0) options.file = QString::fromLocal8Bit(argv[i + 1]);
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const Clock::time_point main_entered = Clock::now();
  const double main_since_launch = since_launch_ms();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const Options options = parse(argc, argv);

  // The input is made before the window, outside every measurement.
  QTemporaryDir folder;
  QString path = options.file;
  Clock::duration generation{};
  if (path.isEmpty()) {
    path = folder.filePath(QStringLiteral("large-generated.log"));
    std::fprintf(stderr, "writing %d MB to %s ...\n", options.megabytes, qPrintable(path));
    const Clock::time_point written = Clock::now();
    if (!write_large_file(path, options.megabytes)) {
      std::fprintf(stderr, "gui_responsiveness: cannot write %s\n", qPrintable(path));
      return 1;
    }
    generation = Clock::now() - written;
    std::fprintf(stderr, "written in %.0f ms\n", milliseconds(generation));
  }
  const Clock::time_point window_start = Clock::now();

  QApplication application(argc, argv);
  auto dialogs = std::make_shared<korvan_bench::OneFileDialogs>(path);
  korvan::gui::Korvan window(dialogs);
  FirstPaint first_paint(*window.master);
  application.installEventFilter(&first_paint);
  window.master->show();

  // The stall probe: a 1 ms timer; the longest gap between two of its ticks,
  // less its interval, is the longest time the loop did not turn.
  QTimer ticker;
  ticker.setTimerType(Qt::PreciseTimer);
  ticker.setInterval(1);
  Clock::time_point last_tick;
  double longest_stall_ms = 0.0;
  long long ticks = 0;
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    const Clock::time_point now = Clock::now();
    if (ticks++ > 0) longest_stall_ms = std::max(longest_stall_ms, milliseconds(now - last_tick) - 1.0);
    last_tick = now;
  });

  korvan::gui::EntradaDato& slot = *window.transition_rate;
  Clock::time_point read_started;
  QTimer watch;
  watch.setInterval(5);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (slot.Archlog != nullptr) return;
    watch.stop();
    const double read_ms = milliseconds(Clock::now() - read_started);
    // A little longer, so that whatever the poll set off is measured too.
    QTimer::singleShot(200, &application, [&, read_ms] {
      ticker.stop();
      // From launch when the launcher gave its time, else from main(); the
      // writing of the generated file is not counted.
      const double from_main = milliseconds(first_paint.when() - main_entered - generation);
      const double from_start = main_since_launch >= 0 ? main_since_launch + from_main : from_main;
      std::printf("time to first painted window: %.1f ms  [goal < 300 ms]\n", from_start);
      std::printf("  (program loading before main(): %.1f ms; window built and painted in %.1f ms)\n",
                  main_since_launch, milliseconds(first_paint.when() - window_start));
      std::printf("read of %d MB taken by the slot after %.0f ms; value shown: %s\n", options.megabytes, read_ms,
                  qPrintable(slot.datoentrada->text()));
      std::printf("longest event-loop stall while reading: %.1f ms over %lld ticks  [goal < 50 ms]\n", longest_stall_ms,
                  ticks);
      QCoreApplication::quit();
    });
  });

  QTimer::singleShot(0, &application, [&] {
    if (!first_paint.painted()) QApplication::processEvents();
    ticker.start();
    read_started = Clock::now();
    slot.botonActivo->click();
    watch.start();
  });
  return QApplication::exec();
}
