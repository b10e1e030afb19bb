// `korvan-cli batch` with conformer ensembles: 1,000 rows, each species an
// ensemble of 10 conformers (50 distinct Gaussian files, each read once),
// against the same 1,000 rows with one conformer per species, side by side,
// in process on one thread. The conformers are the corpus' aminoxylation
// files, each copy's printed G moved by 0.1 mHartree per copy so that no two
// are the same structure.
//
//   build/bench/conformer_batch_bench

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/batch/batch_runner.h"

namespace {

namespace fs = std::filesystem;

const fs::path CORPUS = fs::path(KORVAN_CORPUS_DIR) / "gaussian" / "goodvibes-examples" / "gconf_ee_boltz";
constexpr int ROWS = 1000;
constexpr int CONFORMERS = 10;

const char* const SOURCES[5] = {"aminox_cat_conf65_S.log", "aminox_subs_conf713.log", "Aminoxylation_TS1_R.log",
                                "aminox_cat_conf212_S.log", "aminox_subs_conf713.log"};

struct Workload {
  fs::path folder;
  fs::path ensembles;  // the table with 10 conformers per species
  fs::path single;     // the same rows with the first conformer alone
  std::string error;
};

// The file with its printed G lowered by `shift` Hartree (six decimals, as printed).
std::string shifted_free_energy(std::string text, double shift) {
  const std::string label = "Sum of electronic and thermal Free Energies=";
  const std::size_t at = text.find(label);
  if (at == std::string::npos) return text;
  const std::size_t number = text.find_first_not_of(' ', at + label.size());
  const std::size_t end = text.find_first_of(" \r\n", number);
  const double value = std::stod(text.substr(number, end - number)) - shift;
  std::ostringstream printed;
  printed.setf(std::ios::fixed);
  printed.precision(6);
  printed << value;
  text.replace(number, end - number, printed.str());
  return text;
}

std::string file_name(int role, int copy) {
  return "role" + std::to_string(role) + "_" + std::to_string(copy) + ".log";
}

Workload make_workload() {
  Workload work;
  if (!fs::is_directory(CORPUS)) {
    work.error = "corpus folder " + CORPUS.string() + " is absent";
    return work;
  }
  work.folder = fs::temp_directory_path() / ("korvan_conformer_bench_" + std::to_string(getpid()));
  fs::remove_all(work.folder);
  fs::create_directories(work.folder);
  for (int role = 0; role < 5; ++role) {
    std::ifstream source(CORPUS / SOURCES[role], std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
    for (int copy = 0; copy < CONFORMERS; ++copy)
      std::ofstream(work.folder / file_name(role, copy), std::ios::binary) << shifted_free_energy(text, 1e-4 * copy);
  }
  std::string ensembles = "title,react1,react2,ts,prod1,prod2\n", single = ensembles;
  for (int row = 0; row < ROWS; ++row) {
    ensembles += "site " + std::to_string(row);
    single += "site " + std::to_string(row);
    for (int role = 0; role < 5; ++role) {
      std::string cell;
      for (int c = 0; c < CONFORMERS; ++c) cell += (c ? ";" : "") + file_name(role, (row + c) % CONFORMERS);
      ensembles += "," + cell;
      single += "," + file_name(role, row % CONFORMERS);
    }
    ensembles += "\n";
    single += "\n";
  }
  work.ensembles = work.folder / "ensembles.csv";
  work.single = work.folder / "single.csv";
  std::ofstream(work.ensembles) << ensembles;
  std::ofstream(work.single) << single;
  return work;
}

const Workload& workload() {
  static const Workload work = make_workload();
  return work;
}

// The whole batch in process (table, the 50 reads, every row, results file)
// on one thread; range 0: conformers per species.
void BM_ConformerBatchOneThread(benchmark::State& state) {
  if (!workload().error.empty()) {
    state.SkipWithError(workload().error.c_str());
    return;
  }
  korvan::BatchOptions options;
  options.table = state.range(0) == 1 ? workload().single : workload().ensembles;
  options.save = workload().folder / "results.txt";
  options.threads = 1;
  for (auto _ : state) {
    std::ostringstream out, err;
    if (korvan::run_batch(options, out, err) != 0) state.SkipWithError(err.str().c_str());
  }
  state.counters["rows"] = ROWS;
  state.counters["conformers"] = static_cast<double>(state.range(0));
}

}  // namespace

BENCHMARK(BM_ConformerBatchOneThread)->Arg(1)->Arg(CONFORMERS)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!workload().folder.empty()) fs::remove_all(workload().folder);
  return 0;
}
