// A temperature scan of the five-species aminoxylation pathway of the corpus
// (cage effects, diffusion in water): 200 temperatures, 200 to 398 K, from the
// read structures to the rows and fits (goal: under 20 ms). Beside it, the
// same pathway run 200 times at the files' own temperature, which is what a
// scan adds its thermochemistry to, and the scan's parts alone.
//
//   scan_bench [--benchmark_filter=...]

#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/gaussian/read_log_gaussian.h"
#include "core/scan/temperature_scan.h"

namespace {

using namespace korvan;
namespace fs = std::filesystem;

const fs::path FOLDER = fs::path(KORVAN_CORPUS_DIR) / "gaussian" / "goodvibes-examples" / "gconf_ee_boltz";

std::shared_ptr<const Estructura> read(const char* name) {
  return read_log_gaussian((FOLDER / name).string()).Estructuras.back();
}

// Read once: the files are not what is measured.
const RunRequest& pathway() {
  static const RunRequest request = [] {
    RunRequest r;
    r.species = {read("aminox_cat_conf280_R.log"), read("aminox_subs_conf713.log"), read("Aminoxylation_TS1_R.log"),
                 read("aminox_cat_conf65_S.log"), read("aminox_subs_conf713.log")};
    r.cage_efects = true;
    r.diffusion = true;
    r.diffusion_boxes = {"Water", "4.5", "3.5", "8", ""};
    return r;
  }();
  return request;
}

std::vector<double> temperatures() {
  std::vector<double> kelvin;
  for (int i = 0; i < 200; ++i) kelvin.push_back(200.0 + 2.0 * i);
  return kelvin;
}

bool corpus_present(benchmark::State& state) {
  if (fs::is_directory(FOLDER)) return true;
  state.SkipWithError("the corpus folder is absent");
  return false;
}

void BM_Scan200Temperatures(benchmark::State& state) {
  if (!corpus_present(state)) return;
  const std::vector<double> kelvin = temperatures();
  for (auto _ : state) {
    const PreparedScan prepared = prepare_scan(pathway(), VibrationalTreatment{});
    ScanResult result = run_scan(prepared, CK::Tunnelling::eckart, kelvin);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_Scan200Temperatures)->Unit(benchmark::kMillisecond);

void BM_Prepare(benchmark::State& state) {
  if (!corpus_present(state)) return;
  for (auto _ : state) benchmark::DoNotOptimize(prepare_scan(pathway(), VibrationalTreatment{}));
}
BENCHMARK(BM_Prepare)->Unit(benchmark::kMillisecond);

void BM_Run200TimesAtTheFilesTemperature(benchmark::State& state) {
  if (!corpus_present(state)) return;
  for (auto _ : state)
    for (int i = 0; i < 200; ++i) benchmark::DoNotOptimize(perform_run(pathway()));
}
BENCHMARK(BM_Run200TimesAtTheFilesTemperature)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
