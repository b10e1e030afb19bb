// Renders the main window after one run, a structure viewer, the About
// window's Equations tab, the temperature-range window after a scan and the
// energy-profile window offscreen into PNG files:
// korvan_screenshots [FOLDER] (default docs; it must exist).
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>
#include <string>

#include "gui/about/about_window.h"
#include "gui/profile/energy_profile_window.h"
#include "gui/scan/temperature_range_window.h"
#include "gui/viewer/view_structure.h"
#include "support/gui/window_driver.h"

using korvan::gui::testing_support::fixture;
using korvan::gui::testing_support::WindowUnderTest;

namespace {

constexpr const char* USAGE =
    "Usage: korvan_screenshots [FOLDER]\n"
    "Renders the main window, the structure viewer, the About window's equations, the temperature-range\n"
    "window and the energy-profile window into PNG files in FOLDER (default: docs), which must exist.\n";

bool save(const QPixmap& picture, const QDir& out, const char* name) {
  const QString path = out.filePath(QString::fromLatin1(name));
  if (picture.save(path)) return true;
  std::fprintf(stderr, "korvan_screenshots: cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string first = argc > 1 ? argv[1] : "";
  if (first == "-h" || first == "--help") {
    std::fputs(USAGE, stdout);
    return 0;
  }
  if (argc > 2 || (first.size() > 1 && first[0] == '-')) {
    std::fprintf(stderr, "korvan_screenshots: %s\n%s", argc > 2 ? "one folder at most" : "unknown option", USAGE);
    return 2;
  }
  // A desktop screen, on which the window keeps its fixed size.
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KORVAN_TEST_DATA_DIR "/screens/desktop.json");
  QApplication application(argc, argv);
  const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs"));
  if (!out.exists()) {
    std::fprintf(stderr, "korvan_screenshots: %s: no such folder\n", qPrintable(out.path()));
    return 1;
  }

  WindowUnderTest window;
  korvan::gui::Korvan& korvan = *window.korvan;
  bool loaded = window.load(*korvan.React_1, fixture("window/reactant.log")) &&
                window.load(*korvan.transition_rate, fixture("window/ts.log")) &&
                window.load(*korvan.Product_1, fixture("window/product.log"));
  if (!loaded) {
    std::fprintf(stderr, "korvan_screenshots: a fixture did not load\n");
    return 1;
  }
  korvan.Title->setText(QStringLiteral("R1 -> P1"));
  korvan.run_calc();
  QTest::qWait(50);
  if (!save(korvan.master->grab(), out, "main-window.png")) return 1;

  korvan.energy_profile();
  if (QWidget* profile = korvan.energy_profile_window.data()) {
    (void)QTest::qWaitForWindowExposed(profile);
    QTest::qWait(50);
    if (!save(profile->grab(), out, "energy-profile-window.png")) return 1;
    profile->close();
  }

  auto* viewer =
      korvan::gui::ViewStructure::open(korvan.master.get(), korvan.transition_rate->get_Estructura_Seleccionada());
  (void)QTest::qWaitForWindowExposed(viewer);
  QTest::qWait(50);
  if (!save(viewer->grab(), out, "structure-viewer.png")) return 1;
  viewer->close();

  QWidget* about = korvan::gui::open_about_window(korvan.master.get(), *window.dialogs);
  (void)QTest::qWaitForWindowExposed(about);
  if (auto* tabs = about->findChild<QTabWidget*>()) tabs->setCurrentIndex(1);
  QTest::qWait(50);
  if (!save(about->grab(), out, "about-equations.png")) return 1;
  about->close();

  // A second window over a pathway with a thermochemistry, for the scan.
  WindowUnderTest scanned;
  korvan::gui::Korvan& scan_main = *scanned.korvan;
  if (!(scanned.load(*scan_main.React_1, fixture("scan/reactant.log")) &&
        scanned.load(*scan_main.transition_rate, fixture("scan/ts.log")) &&
        scanned.load(*scan_main.Product_1, fixture("scan/product.log")))) {
    std::fprintf(stderr, "korvan_screenshots: a scan fixture did not load\n");
    return 1;
  }
  scan_main.Title->setText(QStringLiteral("X -> Y"));
  scan_main.temperature_range();
  auto* range = static_cast<korvan::gui::TemperatureRangeWindow*>(scan_main.temperature_range_window.data());
  if (!range) return 1;
  (void)QTest::qWaitForWindowExposed(range);
  range->compute();
  QTest::qWait(50);
  if (!save(range->grab(), out, "arrhenius.png")) return 1;
  range->close();

  for (const auto& box : scanned.dialogs->boxes) window.dialogs->boxes.push_back(box);
  for (const auto& box : window.dialogs->boxes)
    std::fprintf(stderr, "box shown: %s: %s\n", qPrintable(box.title), qPrintable(box.text));
  return 0;
}
