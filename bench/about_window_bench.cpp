// Opening the About window, all five formulas typeset; goal: under 100 ms.
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <string>

#include "core/report/about_content.h"
#include "gui/about/about_window.h"
#include "gui/dialogs/user_dialogs.h"
#include "gui/mathtext/formula_renderer.h"
#include "offscreen_benchmarks.h"

namespace {

void BM_OpenAboutWindow(benchmark::State& state) {
  QWidget owner;
  owner.show();
  korvan::gui::QtUserDialogs dialogs;
  for (auto _ : state) {
    QWidget* window = korvan::gui::open_about_window(&owner, dialogs, [](const QUrl&) { return true; });
    QApplication::processEvents();
    state.PauseTiming();
    delete window;
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenAboutWindow)->Unit(benchmark::kMillisecond);

void BM_RenderFiveFormulas(benchmark::State& state) {
  for (auto _ : state) {
    for (const auto& entry : korvan::about_content().equations) {
      for (const std::string& formula : entry.formulas) {
        benchmark::DoNotOptimize(korvan::gui::mathtext::render_formula(QString::fromStdString(formula)));
      }
    }
  }
}
BENCHMARK(BM_RenderFiveFormulas)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return run_offscreen_benchmarks(argc, argv); }
