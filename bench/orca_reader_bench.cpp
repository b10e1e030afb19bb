// The ORCA reader on a large ORCA output built at run time from the shared
// corpus (never stored in the repository): every ORCA file of the corpus,
// repeated up to the target size, read as one output, next to `wc -l` on the
// same file in the same run, with the peak memory after one pass over the
// corpus and after the large file. Goal, as for Gaussian: within 10 times
// `wc -l`, memory flat in the file size. Then one job: the corpus's largest
// ORCA file (a geometry optimisation) repeated to the same size, which has
// no job start after its first and so is read as one long job.
//
//   orca_reader_bench [--benchmark_filter=...]      KORVAN_BENCH_MB=128 by default

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "core/orca/read_log_orca.h"

namespace {

namespace fs = std::filesystem;

fs::path folder, small, large, one_job;
std::uintmax_t small_bytes = 0, large_bytes = 0, one_job_bytes = 0;
double peak_after_small_mb = 0, peak_after_large_mb = 0;
double reader_seconds = 0, wc_seconds = 0, one_job_seconds = 0;

double peak_rss_mb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // KiB on Linux
}

std::vector<fs::path> orca_corpus_files() {
  std::vector<fs::path> found;
  const fs::path corpus = fs::path(KORVAN_CORPUS_DIR) / "orca";
  if (!fs::is_directory(corpus)) return found;
  for (const auto& entry : fs::recursive_directory_iterator(corpus)) {
    const fs::path& path = entry.path();
    if (entry.is_regular_file() && (path.extension() == ".out" || path.extension() == ".log")) found.push_back(path);
  }
  std::sort(found.begin(), found.end());
  return found;
}

void append_files(std::ofstream& out, const std::vector<fs::path>& sources) {
  for (const fs::path& source : sources) {
    std::ifstream in(source, std::ios::binary);
    out << in.rdbuf();
    out.put('\n');
  }
}

bool build_files() {
  const std::vector<fs::path> sources = orca_corpus_files();
  if (sources.empty()) return false;
  const char* target = std::getenv("KORVAN_BENCH_MB");
  const std::uintmax_t target_bytes = static_cast<std::uintmax_t>(target ? std::atof(target) : 128.0) << 20;
  folder = fs::temp_directory_path() / ("korvan-orca-bench-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  small = folder / "orca-once.out";
  large = folder / "orca-repeated.out";
  {
    std::ofstream out(small, std::ios::binary);
    append_files(out, sources);
  }
  small_bytes = fs::file_size(small);
  {
    std::ofstream out(large, std::ios::binary);
    for (std::uintmax_t written = 0; written < target_bytes; written += small_bytes) append_files(out, {small});
  }
  large_bytes = fs::file_size(large);
  const fs::path largest = *std::max_element(sources.begin(), sources.end(), [](const fs::path& a, const fs::path& b) {
    return fs::file_size(a) < fs::file_size(b);
  });
  one_job = folder / "orca-one-job.out";
  {
    std::ofstream out(one_job, std::ios::binary);
    const std::uintmax_t largest_bytes = fs::file_size(largest);
    for (std::uintmax_t written = 0; written < target_bytes; written += largest_bytes) {
      std::ifstream in(largest, std::ios::binary);
      out << in.rdbuf();
    }
  }
  one_job_bytes = fs::file_size(one_job);
  return true;
}

void read_file(benchmark::State& state, const fs::path& path, std::uintmax_t bytes) {
  for (auto _ : state) {
    korvan::read_log_orca reader(path.string());
    benchmark::DoNotOptimize(reader.Estructuras.size());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["peak_rss_MB"] = peak_rss_mb();
}

void BM_ReadOrcaCorpusOnce(benchmark::State& state) {
  read_file(state, small, small_bytes);
  peak_after_small_mb = peak_rss_mb();
}

void BM_ReadLargeOrcaFile(benchmark::State& state) {
  const auto start = std::chrono::steady_clock::now();
  read_file(state, large, large_bytes);
  reader_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                   static_cast<double>(state.iterations());
  peak_after_large_mb = peak_rss_mb();
}

void BM_ReadOneJobOrcaFile(benchmark::State& state) {
  const auto start = std::chrono::steady_clock::now();
  read_file(state, one_job, one_job_bytes);
  one_job_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                    static_cast<double>(state.iterations());
}

void BM_WcLines(benchmark::State& state) {
  const std::string command = "wc -l < '" + large.string() + "' > /dev/null";
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state)
    if (std::system(command.c_str()) != 0) state.SkipWithError("wc -l failed");
  wc_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
               static_cast<double>(state.iterations());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * large_bytes));
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (!build_files()) {
    std::cerr << "orca_reader_bench: no ORCA output under " << KORVAN_CORPUS_DIR << "/orca\n";
    return 1;
  }
  korvan::read_log_orca warm(large.string());  // the goal is for a warm cache

  benchmark::RegisterBenchmark("BM_ReadOrcaCorpusOnce", BM_ReadOrcaCorpusOnce)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_ReadLargeOrcaFile", BM_ReadLargeOrcaFile)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RegisterBenchmark("BM_ReadOneJobOrcaFile", BM_ReadOneJobOrcaFile)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RegisterBenchmark("BM_WcLines", BM_WcLines)->Unit(benchmark::kMillisecond)->UseRealTime();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  const double large_mb = static_cast<double>(large_bytes) / 1e6;
  std::printf("\nfile: %.1f MB (%s)\n", large_mb, large.string().c_str());
  if (reader_seconds > 0) std::printf("reader: %.3f s = %.0f MB/s\n", reader_seconds, large_mb / reader_seconds);
  if (wc_seconds > 0)
    std::printf("wc -l:  %.3f s = %.0f MB/s (reader/wc: %.1fx)\n", wc_seconds, large_mb / wc_seconds,
                reader_seconds > 0 ? reader_seconds / wc_seconds : 0.0);
  if (one_job_seconds > 0)
    std::printf("one job: %.3f s = %.0f MB/s (%.1f MB)\n", one_job_seconds,
                static_cast<double>(one_job_bytes) / 1e6 / one_job_seconds, static_cast<double>(one_job_bytes) / 1e6);
  std::printf("peak RSS: %.1f MB after the %.1f MB file, %.1f MB after the %.1f MB file\n", peak_after_small_mb,
              static_cast<double>(small_bytes) / 1e6, peak_after_large_mb, large_mb);
  fs::remove_all(folder);
  return 0;
}
