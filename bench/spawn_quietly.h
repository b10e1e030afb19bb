#pragma once
// Starting programs from the benchmarks: stdout (and stderr) to /dev/null,
// waited for; the exit code, or -1 when the program could not start.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace korvan_bench {

inline int spawn_quietly(std::vector<std::string> words, bool quiet_stderr = true) {
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  if (quiet_stderr) posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The korvan-cli the benchmarks start: the one built beside them, or
// $KORVAN_BENCH_CLI (another build's, to compare the two in one run).
inline std::string cli_path() {
  const char* other = std::getenv("KORVAN_BENCH_CLI");
  return other && *other ? other : KORVAN_CLI;
}

// korvan-cli with `args`.
inline int spawn_cli(const std::vector<std::string>& args) {
  std::vector<std::string> words = {cli_path()};
  words.insert(words.end(), args.begin(), args.end());
  return spawn_quietly(std::move(words));
}

// korvan-cli with `args` under /usr/bin/time, which forks it from a small
// process of its own: a child spawned from a large benchmark would count the
// benchmark's memory as its own peak (Linux keeps the peak of the image an
// exec replaces). Sets the peak resident memory in MB (0 without /usr/bin/time).
inline int spawn_cli_peak(const std::vector<std::string>& args, double& peak_mb) {
  namespace fs = std::filesystem;
  const std::string report = (fs::temp_directory_path() / ("korvan-peak-" + std::to_string(::getpid()))).string();
  std::vector<std::string> words = {"/usr/bin/time", "-f", "%M", "-o", report, cli_path()};
  words.insert(words.end(), args.begin(), args.end());
  const int code = spawn_quietly(std::move(words));
  // The last line is %M in KiB; a failed command's status line comes first.
  peak_mb = 0;
  std::ifstream in(report);
  for (std::string line; std::getline(in, line);) peak_mb = std::atof(line.c_str()) / 1024.0;
  fs::remove(report);
  return code;
}

}  // namespace korvan_bench
