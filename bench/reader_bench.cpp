// The Gaussian reader on files built at run time from the shared corpus
// (never stored in the repository; in TMPDIR, removed at the end): the
// corpus once, then the corpus repeated to 100 MB, 500 MB and 2 GB, each
// next to `wc -l` (and another build's reader, when given) on the same warm
// file in the same run, with their ratios;
// then the peak memory of `korvan-cli inspect`, `inspect --json`, `run` (the
// file as reactant, transition state and product) and `batch` (one row of
// that run) on each, and on the hostile inputs (a million job
// openers, 50 MB of orbital eigenvalues in one job) and on 90,000 small jobs.
// `inspect` holds one job at a time, `run` and `batch` only the jobs they use.
// Goals: reader/wc at most 6; peak memory under 64 MB.
//
//   build/bench/reader_bench          KORVAN_BENCH_SIZES_MB=100,500,2000 by default
//   KORVAN_BENCH_CLI=other/korvan-cli build/bench/reader_bench   another build's korvan-cli
//   KORVAN_BENCH_OTHER_READER=other/bench/read_gaussian build/bench/reader_bench
//                                     another build's reader beside this one's

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/gaussian/read_log_gaussian.h"
#include "spawn_quietly.h"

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

// The file's new pages on the disk before it is timed: the kernel writing
// them back during a round slowed the reader and `wc -l` unevenly.
void settle(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double read_seconds(const fs::path& path) {
  const auto start = std::chrono::steady_clock::now();
  korvan::read_log_gaussian reader(path.string());
  benchmark::DoNotOptimize(reader.Estructuras.size());
  return seconds_since(start);
}

// A program started directly (no shell), its output to /dev/null; the time
// includes starting the process, about a millisecond.
double program_seconds(std::vector<std::string> words) {
  const auto start = std::chrono::steady_clock::now();
  if (korvan_bench::spawn_quietly(std::move(words), false) != 0) return -1;
  return seconds_since(start);
}

// Reader and `wc -l` on the same warm file, alternately, `rounds` times; the
// best of each. The reader is this build's `read_gaussian` program, started
// like `wc -l`, and, with KORVAN_BENCH_OTHER_READER, another build's beside it.
void compare_with_wc(const fs::path& path, int rounds) {
  read_seconds(path);  // warms the page cache
  const double mb = static_cast<double>(fs::file_size(path)) / 1e6;
  const char* other_reader = std::getenv("KORVAN_BENCH_OTHER_READER");
  double reader = 1e30, other = 1e30, wc = 1e30;
  for (int round = 0; round < rounds; ++round) {
    reader = std::min(reader, program_seconds({KORVAN_READ_GAUSSIAN, path.string()}));
    if (other_reader) other = std::min(other, program_seconds({other_reader, path.string()}));
    wc = std::min(wc, program_seconds({"/usr/bin/wc", "-l", path.string()}));
  }
  std::printf("%8.1f MB  reader %7.3f s (%5.0f MB/s)  wc -l %7.3f s (%5.0f MB/s)  reader/wc %.2fx", mb, reader,
              mb / reader, wc, mb / wc, reader / wc);
  if (other_reader) std::printf("  other reader %7.3f s  reader/other %.2fx", other, reader / other);
  std::printf("\n");
}

void peak_memory(const std::string& label, const fs::path& path) {
  std::printf("%s (%.1f MB):", label.c_str(), static_cast<double>(fs::file_size(path)) / 1e6);
  const std::string file = path.string();
  const fs::path table = files.folder / "one-row.csv";
  std::ofstream(table, std::ios::binary) << "title,react1,ts,prod1\nbench," << file << "," << file << "," << file
                                         << "\n";
  const std::vector<std::pair<std::string, std::vector<std::string>>> commands = {
      {"inspect", {"inspect", file}},
      {"inspect --json", {"inspect", "--json", file}},
      {"run", {"run", "--react1", file, "--ts", file, "--prod1", file}},
      {"batch", {"batch", table.string()}}};
  for (const auto& [name, args] : commands) {
    double peak = 0;
    const int code = korvan_bench::spawn_cli_peak(args, peak);
    std::printf("  %s %.1f MB (exit %d)", name.c_str(), peak, code);
  }
  fs::remove(table);
  std::printf("\n");
}

// The hostile inputs: a million job openers (18 MB), and one job
// with 50 MB of orbital eigenvalues.
void hostile_inputs() {
  const fs::path openers = files.folder / "initial-commands.log";
  {
    std::ofstream out(openers, std::ios::binary);
    for (int i = 0; i < 1000000; ++i) out << " Initial command:\n";
  }
  peak_memory("a million \"Initial command:\" lines", openers);
  fs::remove(openers);
  const fs::path eigenvalues = files.folder / "eigenvalues.log";
  {
    std::ofstream out(eigenvalues, std::ios::binary);
    out << " Initial command:\n     Population analysis using the SCF density.\n";
    for (std::uintmax_t written = 0; written < (std::uintmax_t{50} << 20); written += 80)
      out << " Alpha  occ. eigenvalues --  -10.12345  -1.01234  -0.51234  -0.43210  -0.31234\n";
  }
  peak_memory("50 MB of orbital eigenvalues in one job", eigenvalues);
  fs::remove(eigenvalues);
}

// The shape of a long optimisation, scan or IRC: 90,000
// small jobs of about 2 kB, 204 MB. `run`, `scan` and `batch` keep only the
// jobs they use; goal: `run` and `batch` under 64 MB.
void many_small_jobs() {
  const std::string job =
      " Entering Gaussian System, Link 0=g16\n"
      " Initial command:\n"
      " /opt/g16/l1.exe \"/scratch/Gau-1234.inp\" -scrdir=\"/scratch/\"\n"
      " %chk=step.chk\n"
      " ----------------------------------------------------------------------\n"
      " #p opt freq b3lyp/6-31g(d)\n"
      " ----------------------------------------------------------------------\n"
      " --------\n"
      " water TS\n"
      " --------\n"
      " Symbolic Z-matrix:\n"
      " Charge =  0 Multiplicity = 1\n"
      " O                     0.        0.        0.11779\n"
      " H                     0.        0.75545  -0.47116\n"
      " H                     0.       -0.75545  -0.47116\n"
      "                          Input orientation:\n"
      " ---------------------------------------------------------------------\n"
      " Center     Atomic      Atomic             Coordinates (Angstroms)\n"
      " Number     Number       Type             X           Y           Z\n"
      " ---------------------------------------------------------------------\n"
      "      1          8           0        0.000000    0.000000    0.117790\n"
      "      2          1           0        0.000000    0.755450   -0.471160\n"
      "      3          1           0        0.000000   -0.755450   -0.471160\n"
      " ---------------------------------------------------------------------\n"
      " SCF Done:  E(RB3LYP) =  -76.4089533158     A.U. after   10 cycles\n"
      " **********************************************************************\n"
      "\n"
      "            Population analysis using the SCF density.\n"
      "\n"
      " **********************************************************************\n"
      "\n"
      " Alpha  occ. eigenvalues --  -19.13765  -0.99795  -0.51993  -0.37157  -0.29151\n"
      " Alpha virt. eigenvalues --    0.06645   0.15172   0.79163   0.85149   0.88906\n"
      " Alpha virt. eigenvalues --    0.89950   1.00791   1.09587   1.57082   1.58237\n"
      " Alpha virt. eigenvalues --    1.66035   1.82034   2.33041   2.59542   2.93101\n"
      " Alpha virt. eigenvalues --    2.96996   3.45473\n"
      " Mulliken charges:\n"
      "               1\n"
      "     1  O   -0.829244\n"
      "     2  H    0.414622\n"
      "     3  H    0.414622\n"
      "         Item               Value     Threshold  Converged?\n"
      " Maximum Force            0.000012     0.000450     YES\n"
      " RMS     Force            0.000009     0.000300     YES\n"
      " Maximum Displacement     0.000021     0.001800     YES\n"
      " RMS     Displacement     0.000017     0.001200     YES\n"
      " Predicted change in Energy=-2.164375D-10\n"
      " Normal termination of Gaussian 16 at Mon Jan  1 00:00:00 2024.\n";
  const fs::path path = files.folder / "many-jobs.log";
  {
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < 90000; ++i) out << job;
  }
  settle(path);
  peak_memory("90,000 small jobs", path);
  fs::remove(path);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const std::vector<fs::path> sources = usable_corpus_files();
  if (sources.empty()) {
    std::cerr << "reader_bench: no usable Gaussian file under " << KORVAN_CORPUS_DIR << "/gaussian\n";
    return 1;
  }
  // Sizes in MB, grown in one file so that only the largest is ever on disk.
  std::vector<double> sizes;
  {
    const char* asked = std::getenv("KORVAN_BENCH_SIZES_MB");
    std::string list = asked ? asked : "100,500,2000";
    for (std::size_t at = 0; at < list.size();) {
      const std::size_t comma = std::min(list.find(',', at), list.size());
      sizes.push_back(std::atof(list.substr(at, comma - at).c_str()));
      at = comma + 1;
    }
  }
  files.folder = fs::temp_directory_path() / ("korvan-reader-bench-" + std::to_string(::getpid()));
  fs::create_directories(files.folder);
  files.small = files.folder / "corpus-once.log";
  files.large = files.folder / "corpus-repeated.log";
  {
    std::ofstream out(files.small, std::ios::binary);
    append_files(out, sources);
  }
  files.small_bytes = fs::file_size(files.small);
  std::printf("reader and wc -l on one core, warm cache, best of the rounds (%u cores here)\n",
              std::thread::hardware_concurrency());
  std::printf("starting wc itself: %.4f s (wc -l /dev/null)\n", program_seconds({"/usr/bin/wc", "-l", "/dev/null"}));
  settle(files.small);
  compare_with_wc(files.small, 9);
  peak_memory("corpus once", files.small);
  {
    std::ofstream out(files.large, std::ios::binary);
    std::uintmax_t written = 0;
    for (double size : sizes) {
      for (; written < static_cast<std::uintmax_t>(size * 1e6); written += files.small_bytes)
        append_files(out, {files.small});
      out.flush();
      settle(files.large);
      compare_with_wc(files.large, size > 1000 ? 3 : 5);
      peak_memory("corpus repeated", files.large);
    }
  }
  hostile_inputs();
  many_small_jobs();
  fs::remove_all(files.folder);
  benchmark::Shutdown();
  return 0;
}
