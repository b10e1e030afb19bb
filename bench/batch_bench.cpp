// `korvan-cli batch` against its floor and against one `korvan-cli run` per
// pathway: 100,000 rows (KORVAN_BATCH_ROWS) over 100 distinct Gaussian files,
// built at start-up in a temporary folder from corpus files (hard links, or
// copies where links fail). The rows run in process on one thread, on two and
// on every core, side by side; the separate runs take the first 1,000 rows.
// BM_MillionRowsPeakMemory runs `korvan-cli batch` on 1,000,000 rows with all
// three outputs and reports the child's peak resident memory.
// BM_SharedFilesBatch runs 1,000,000 rows (KORVAN_SHARED_ROWS) that all name
// the same four files, on one thread and on one per core, and reports the
// process's CPU time beside the wall time: the threads share those files.
//
//   build/bench/batch_bench                       (the 1,000 runs take a while)
//   build/bench/batch_bench --benchmark_filter=InProcess

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cli/batch/batch_runner.h"
#include "cli/batch/batch_table.h"
#include "cli/batch/file_cache.h"
#include "cli/batch/table_index.h"
#include "spawn_quietly.h"

namespace {

namespace fs = std::filesystem;
using korvan_bench::spawn_cli;
using korvan_bench::spawn_cli_peak;

const fs::path CORPUS = fs::path(KORVAN_CORPUS_DIR) / "gaussian" / "goodvibes-examples" / "gconf_ee_boltz";
constexpr int COPIES = 20;  // of each of the five species: 100 files
constexpr int SEPARATE_RUNS = 1000;
constexpr int MILLION = 1000000;

int rows_asked() {
  const char* rows = std::getenv("KORVAN_BATCH_ROWS");
  return rows ? std::max(1, std::atoi(rows)) : 100000;
}

// One bimolecular pathway with both products, cage effects and diffusion.
struct Role {
  const char* option;  // of korvan-cli run
  const char* source;  // corpus file
};
const Role ROLES[5] = {{"--react1", "aminox_cat_conf65_S.log"},
                       {"--react2", "aminox_subs_conf713.log"},
                       {"--ts", "Aminoxylation_TS1_R.log"},
                       {"--prod1", "aminox_cat_conf212_S.log"},
                       {"--prod2", "aminox_subs_conf713.log"}};

struct Workload {
  fs::path folder;
  fs::path table;
  std::vector<std::string> files;                  // the 100 distinct files
  std::vector<std::vector<std::string>> run_args;  // one korvan-cli run per row of the first 1,000
  fs::path million_table;                          // written when first used
  std::string error;
};

void link_or_copy(const fs::path& source, const fs::path& target) {
  std::error_code failed;
  fs::create_hard_link(source, target, failed);
  if (failed) fs::copy_file(source, target, fs::copy_options::overwrite_existing);
}

// Row r takes copy (r + 3 * role) mod 20 of each species: every file is
// shared by many rows and no two consecutive rows use the same files.
std::string table_text(int rows) {
  std::string table = "title,react1,react2,ts,prod1,prod2,cage,print_data,diffusion,solvent,radius1,radius2,distance\n";
  for (int row = 0; row < rows; ++row) {
    table += "site " + std::to_string(row);
    for (int role = 0; role < 5; ++role)
      table += ",role" + std::to_string(role) + "_" + std::to_string((row + 3 * role) % COPIES) + ".log";
    table += ",yes,yes,yes,Water,3.5,2.5,5.0\n";
  }
  return table;
}

Workload make_workload() {
  Workload work;
  if (!fs::is_directory(CORPUS)) {
    work.error = "corpus folder " + CORPUS.string() + " is absent";
    return work;
  }
  work.folder = fs::temp_directory_path() / ("korvan_batch_bench_" + std::to_string(getpid()));
  fs::remove_all(work.folder);
  fs::create_directories(work.folder);
  for (int role = 0; role < 5; ++role)
    for (int copy = 0; copy < COPIES; ++copy) {
      const std::string name = "role" + std::to_string(role) + "_" + std::to_string(copy) + ".log";
      link_or_copy(CORPUS / ROLES[role].source, work.folder / name);
      work.files.push_back((work.folder / name).string());
    }

  for (int row = 0; row < SEPARATE_RUNS; ++row) {
    std::vector<std::string> args = {"run"};
    for (int role = 0; role < 5; ++role) {
      const std::string name = "role" + std::to_string(role) + "_" + std::to_string((row + 3 * role) % COPIES) + ".log";
      args.insert(args.end(), {ROLES[role].option, (work.folder / name).string()});
    }
    args.insert(args.end(), {"--title", "site " + std::to_string(row), "--cage", "--print-data", "--diffusion",
                             "--solvent", "Water", "--radius1", "3.5", "--radius2", "2.5", "--distance", "5.0"});
    work.run_args.push_back(std::move(args));
  }
  work.table = work.folder / "pathways.csv";
  std::ofstream(work.table) << table_text(rows_asked());
  work.million_table = work.folder / "million.csv";
  return work;
}

std::unique_ptr<Workload>& workload_slot() {
  static std::unique_ptr<Workload> work;
  return work;
}

const Workload& workload() {
  if (!workload_slot()) workload_slot() = std::make_unique<Workload>(make_workload());
  return *workload_slot();
}

bool usable(benchmark::State& state) {
  if (!workload().error.empty()) state.SkipWithError(workload().error.c_str());
  return workload().error.empty();
}

// The floor: the 100 distinct files read once on all cores.
void BM_ReadDistinctFilesOnce(benchmark::State& state) {
  if (!usable(state)) return;
  for (auto _ : state) {
    std::vector<korvan::FileToRead> files;
    for (const std::string& file : workload().files) files.push_back({file, {{}, true}});
    korvan::FileCache cache(std::move(files), std::thread::hardware_concurrency(), korvan::output_file_reader());
    for (const std::string& file : workload().files) benchmark::DoNotOptimize(cache.get(file).kept.job_count);
  }
  state.counters["files"] = static_cast<double>(workload().files.size());
}

// The table read once, row by row, on one thread: what the rows' threads
// share between them, and what a table with a fault is read by.
void BM_ReadTable(benchmark::State& state) {
  if (!usable(state)) return;
  for (auto _ : state) {
    korvan::BatchTableReader table(workload().table);
    std::size_t rows = 0;
    for (korvan::BatchRow row; table.next(row);) ++rows;
    benchmark::DoNotOptimize(rows);
  }
  state.counters["rows"] = rows_asked();
}

// The table indexed in runs: the pass over the whole table that every batch
// makes before its rows run.
void BM_IndexTable(benchmark::State& state) {
  if (!usable(state)) return;
  for (auto _ : state) {
    const korvan::TableBytes bytes(workload().table);
    const auto index = korvan::index_table(bytes, 128);
    if (!index) state.SkipWithError("the table has a fault");
    benchmark::DoNotOptimize(index->rows);
  }
  state.counters["rows"] = rows_asked();
}

// The whole batch in process (table, reads, every row, results file) on
// `threads` threads; 0 stands for one per core.
void BM_BatchInProcess(benchmark::State& state) {
  if (!usable(state)) return;
  korvan::BatchOptions options;
  options.table = workload().table;
  options.save = workload().folder / "results.txt";
  options.threads = static_cast<unsigned>(state.range(0));
  std::ostringstream out;
  std::ostringstream err;
  for (auto _ : state) {
    if (korvan::run_batch(options, out, err) != 0) state.SkipWithError(err.str().c_str());
  }
  state.counters["rows"] = rows_asked();
  state.counters["threads"] = korvan::batch_threads(options.threads);
  state.counters["rows_per_s"] = benchmark::Counter(rows_asked(), benchmark::Counter::kIsIterationInvariantRate);
}

// `korvan-cli batch pathways.csv --save results.txt`, as a user runs it.
void BM_BatchCommand(benchmark::State& state) {
  if (!usable(state)) return;
  const std::vector<std::string> args = {"batch", workload().table.string(), "--save",
                                         (workload().folder / "results.txt").string()};
  for (auto _ : state)
    if (spawn_cli(args) != 0) state.SkipWithError("korvan-cli batch failed");
  state.counters["rows"] = rows_asked();
}

// The same first 1,000 pathways as 1,000 separate `korvan-cli run` calls.
void BM_SeparateRunCommands(benchmark::State& state) {
  if (!usable(state)) return;
  for (auto _ : state)
    for (const auto& args : workload().run_args)
      if (spawn_cli(args) != 0) {
        state.SkipWithError("korvan-cli run failed");
        break;
      }
  state.counters["rows"] = SEPARATE_RUNS;
}

// 1,000,000 rows with the results file and both summaries, as a user runs
// it: its peak memory. The outputs are removed after each run.
void BM_MillionRowsPeakMemory(benchmark::State& state) {
  if (!usable(state)) return;
  const Workload& work = workload();
  if (!fs::exists(work.million_table)) std::ofstream(work.million_table) << table_text(MILLION);
  const std::vector<std::string> args = {"batch",  work.million_table.string(),
                                         "--save", (work.folder / "million.txt").string(),
                                         "--csv",  (work.folder / "million-summary.csv").string(),
                                         "--json", (work.folder / "million-summary.json").string()};
  double peak_mb = 0;
  for (auto _ : state) {
    if (spawn_cli_peak(args, peak_mb) != 0) state.SkipWithError("korvan-cli batch failed");
    state.PauseTiming();
    state.counters["results_MB"] = static_cast<double>(fs::file_size(work.folder / "million.txt")) / 1e6;
    for (const char* name : {"million.txt", "million-summary.csv", "million-summary.json"})
      fs::remove(work.folder / name);
    state.ResumeTiming();
  }
  state.counters["rows"] = MILLION;
  state.counters["peak_rss_MB"] = peak_mb;
}

double process_cpu_seconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

int shared_rows_asked() {
  const char* rows = std::getenv("KORVAN_SHARED_ROWS");
  return rows ? std::max(1, std::atoi(rows)) : MILLION;
}

// Every row names the same four files (the substrate's file is reactant 2
// and product 2): the usual table, where the threads share a few parsed
// files. The pathway is balanced, so that every row computes a rate.
const fs::path& shared_files_table() {
  static const fs::path table = [] {
    const fs::path path = workload().folder / "shared.csv";
    std::string text = "title,react1,react2,ts,prod1,prod2,cage\n";
    const int rows = shared_rows_asked();
    text.reserve(static_cast<std::size_t>(rows) * 76);
    for (int row = 0; row < rows; ++row)
      text += "site " + std::to_string(row) + ",role0_0.log,role1_0.log,role2_0.log,role3_0.log,role1_0.log,yes\n";
    std::ofstream(path) << text;
    return path;
  }();
  return table;
}

// `threads` 0 stands for one per core. cpu_s: the process's user and system
// time over the batch; cpu_per_wall: how many cores it kept busy.
void BM_SharedFilesBatch(benchmark::State& state) {
  if (!usable(state)) return;
  korvan::BatchOptions options;
  options.table = shared_files_table();
  options.csv = workload().folder / "shared-summary.csv";
  options.threads = static_cast<unsigned>(state.range(0));
  std::ostringstream err;
  double cpu = 0, wall = 0;
  for (auto _ : state) {
    std::ostringstream out;
    const double cpu_before = process_cpu_seconds();
    const auto wall_before = std::chrono::steady_clock::now();
    if (korvan::run_batch(options, out, err) != 0) state.SkipWithError(err.str().c_str());
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_before).count();
    cpu += process_cpu_seconds() - cpu_before;
  }
  state.counters["rows"] = shared_rows_asked();
  state.counters["threads"] = korvan::batch_threads(options.threads);
  state.counters["cpu_s"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
  state.counters["cpu_per_wall"] = cpu / wall;
}

BENCHMARK(BM_ReadDistinctFilesOnce)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadTable)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_IndexTable)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BatchInProcess)->Arg(1)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BatchCommand)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SeparateRunCommands)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SharedFilesBatch)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MillionRowsPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (workload_slot() && !workload_slot()->folder.empty()) fs::remove_all(workload_slot()->folder);
  return 0;
}
