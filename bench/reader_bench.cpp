// The Gaussian reader on a large file built at run time from the shared
// corpus (never stored in the repository), next to `wc -l` on the same file
// in the same run, with the peak memory after a small and after the large
// file. Goal: at least 1 GB/s on a warm cache, memory flat in the file size.
//
//   reader_bench [--benchmark_filter=...]      KORVAN_BENCH_MB=128 by default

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

#include "core/gaussian/read_log_gaussian.h"

namespace {

namespace fs = std::filesystem;

struct BenchFiles {
  fs::path folder;
  fs::path small;  // one pass over the usable corpus
  fs::path large;  // the corpus repeated up to the target size
  std::uintmax_t small_bytes = 0;
  std::uintmax_t large_bytes = 0;
};

BenchFiles files;
double peak_after_small_mb = 0, peak_after_large_mb = 0;
double reader_seconds = 0, wc_seconds = 0;

double peak_rss_mb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
}

// Corpus files that read as Gaussian jobs; a file of another program in the
// middle of a job could make the whole read fail.
std::vector<fs::path> usable_corpus_files() {
  std::vector<fs::path> usable;
  const fs::path corpus = fs::path(KORVAN_CORPUS_DIR) / "gaussian";
  if (!fs::is_directory(corpus)) return usable;
  for (const auto& entry : fs::recursive_directory_iterator(corpus)) {
    if (!entry.is_regular_file()) continue;
    try {
      if (!korvan::read_log_gaussian(entry.path().string()).Estructuras.empty()) usable.push_back(entry.path());
    } catch (const korvan::ReadError&) {
    }
  }
  std::sort(usable.begin(), usable.end());
  return usable;
}

// Appends the files, each ended by a line feed, in 1 MiB pieces.
void append_files(std::ofstream& out, const std::vector<fs::path>& sources) {
  std::vector<char> buffer(1 << 20);
  for (const fs::path& source : sources) {
    std::ifstream in(source, std::ios::binary);
    char last = '\n';
    while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0) {
      out.write(buffer.data(), in.gcount());
      last = buffer[static_cast<std::size_t>(in.gcount()) - 1];
    }
    if (last != '\n') out.put('\n');
  }
}

bool build_files() {
  const std::vector<fs::path> sources = usable_corpus_files();
  if (sources.empty()) return false;
  const char* target = std::getenv("KORVAN_BENCH_MB");
  const std::uintmax_t target_bytes = static_cast<std::uintmax_t>(target ? std::atof(target) : 128.0) << 20;
  files.folder = fs::temp_directory_path() / ("korvan-reader-bench-" + std::to_string(::getpid()));
  fs::create_directories(files.folder);
  files.small = files.folder / "corpus-once.log";
  files.large = files.folder / "corpus-repeated.log";
  {
    std::ofstream out(files.small, std::ios::binary);
    append_files(out, sources);
  }
  files.small_bytes = fs::file_size(files.small);
  {
    std::ofstream out(files.large, std::ios::binary);
    for (std::uintmax_t written = 0; written < target_bytes; written += files.small_bytes)
      append_files(out, {files.small});
  }
  files.large_bytes = fs::file_size(files.large);
  return true;
}

void read_file(benchmark::State& state, const fs::path& path, std::uintmax_t bytes) {
  std::size_t jobs = 0;
  for (auto _ : state) {
    korvan::read_log_gaussian reader(path.string());
    jobs = reader.Estructuras.size();
    benchmark::DoNotOptimize(jobs);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["jobs"] = static_cast<double>(jobs);
  state.counters["peak_rss_MB"] = peak_rss_mb();
}

void BM_ReadSmallFile(benchmark::State& state) {
  read_file(state, files.small, files.small_bytes);
  peak_after_small_mb = peak_rss_mb();
}

void BM_ReadLargeFile(benchmark::State& state) {
  const auto start = std::chrono::steady_clock::now();
  read_file(state, files.large, files.large_bytes);
  reader_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                   static_cast<double>(state.iterations());
  peak_after_large_mb = peak_rss_mb();
}

void BM_WcLines(benchmark::State& state) {
  const std::string command = "wc -l < '" + files.large.string() + "' > /dev/null";
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state)
    if (std::system(command.c_str()) != 0) state.SkipWithError("wc -l failed");
  wc_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
               static_cast<double>(state.iterations());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * files.large_bytes));
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (!build_files()) {
    std::cerr << "reader_bench: no usable Gaussian file under " << KORVAN_CORPUS_DIR << "/gaussian\n";
    return 1;
  }
  // Warm the page cache: the goal is for a warm cache.
  korvan::read_log_gaussian(files.large.string());

  benchmark::RegisterBenchmark("BM_ReadSmallFile", BM_ReadSmallFile)->Unit(benchmark::kMillisecond)->UseRealTime();
  benchmark::RegisterBenchmark("BM_ReadLargeFile", BM_ReadLargeFile)->Unit(benchmark::kMillisecond)->UseRealTime();
  benchmark::RegisterBenchmark("BM_WcLines", BM_WcLines)->Unit(benchmark::kMillisecond)->UseRealTime();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  const double large_mb = static_cast<double>(files.large_bytes) / 1e6;
  std::printf("\nfile: %.1f MB (%s)\n", large_mb, files.large.string().c_str());
  if (reader_seconds > 0)
    std::printf("reader: %.3f s = %.0f MB/s\n", reader_seconds, large_mb / reader_seconds);
  if (wc_seconds > 0)
    std::printf("wc -l:  %.3f s = %.0f MB/s (reader/wc: %.1fx)\n", wc_seconds, large_mb / wc_seconds,
                reader_seconds > 0 ? reader_seconds / wc_seconds : 0.0);
  if (peak_after_large_mb > 0)
    std::printf("peak RSS: %.1f MB after the %.1f MB file, %.1f MB after the %.1f MB file\n", peak_after_small_mb,
                static_cast<double>(files.small_bytes) / 1e6, peak_after_large_mb, large_mb);
  fs::remove_all(files.folder);
  return 0;
}
