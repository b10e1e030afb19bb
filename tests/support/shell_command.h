#pragma once
// Runs a shell command as a user would type it, for tests of the built programs.

#include <stdio.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace korvan::testing_support {

struct ShellOutcome {
  int code;  // the exit code, or -1 when the command did not end normally
  std::string out;
};

// What the command prints, stderr folded into stdout.
inline ShellOutcome run_shell(const std::string& command) {
  std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return {-1, ""};
  std::string out;
  std::array<char, 4096> buffer{};
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// A path as one shell word (the test paths hold no single quote).
inline std::string shell_quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

}  // namespace korvan::testing_support
