// What starting korvan-cli costs: /bin/true, `korvan-cli --version` and
// `korvan-cli inspect` on a tiny file (examples/outputs/gaussian/water.log, 4 kB), started
// in turn, round after round, in one run, so that every program meets the
// same machine load. Prints each median wall time and its difference to
// /bin/true. Goal: about 1 ms more than /bin/true, whatever features grow;
// every library korvan-cli links is loaded at each start, so korvan-cli links
// no Qt (its pictures come from a module opened only to draw one).
//
//   build/bench/startup_bench [ROUNDS] [OTHER-KORVAN-CLI...]
//
// ROUNDS defaults to 500; each OTHER-KORVAN-CLI (another build's) is timed
// in the same rounds, beside the one built here.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "spawn_quietly.h"

namespace {

struct Program {
  std::string label;
  std::vector<std::string> words;
  std::vector<double> milliseconds;
};

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 500;
  const std::string tiny = std::string(KORVAN_EXAMPLES_DIR) + "/outputs/gaussian/water.log";
  std::vector<std::string> clis = {KORVAN_CLI};
  for (int i = 2; i < argc; ++i) clis.push_back(argv[i]);

  std::vector<Program> programs = {{"/bin/true", {"/bin/true"}, {}}};
  for (const std::string& cli : clis) {
    programs.push_back({cli + " --version", {cli, "--version"}, {}});
    programs.push_back({cli + " inspect water.log", {cli, "inspect", tiny}, {}});
  }
  for (Program& program : programs)  // warm the page cache
    if (korvan_bench::spawn_quietly(program.words) != 0) {
      std::fprintf(stderr, "startup_bench: %s failed\n", program.label.c_str());
      return 1;
    }
  for (int round = 0; round < rounds; ++round)
    for (Program& program : programs) {
      const auto start = std::chrono::steady_clock::now();
      korvan_bench::spawn_quietly(program.words);
      const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
      program.milliseconds.push_back(took.count());
    }

  const double floor = median(programs.front().milliseconds);
  std::printf("%d rounds, median wall time of each start\n", rounds);
  for (const Program& program : programs) {
    const double ms = median(program.milliseconds);
    std::printf("%8.3f ms  %+8.3f ms against /bin/true  %s\n", ms, ms - floor, program.label.c_str());
  }
  return 0;
}
