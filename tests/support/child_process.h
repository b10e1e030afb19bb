#pragma once
// A test body run in a child process: for what must not touch the test's own
// process (a user change, a resource limit, a signal's default action).

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <system_error>
#include <thread>

namespace korvan::testing_support {

// Runs `body` in a child and gives waitpid's status; the child exits with
// what `body` gives.
inline int in_child(const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(body());
  int status = 0;
  ::waitpid(child, &status, 0);
  return status;
}

// How a child ended, for a failure message: "status 3", "killed by signal 25".
inline std::string ending_of(int status) {
  if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  return "status " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : status);
}

// In a child: leaves the process unable to make a thread, under a process
// limit (`ulimit -u`), as the user nobody when started as root (whom the
// limit does not bind). Gives 0, or the child's exit status for a setup that
// failed: 90 (no user change), 91 (no limit), 77 (the limit does not stop
// threads here: skip).
inline int without_threads() {
  if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 90;
  const rlimit none{0, 0};
  if (::setrlimit(RLIMIT_NPROC, &none) != 0) return 91;
  try {
    std::thread probe([] {});
    probe.join();
    return 77;
  } catch (const std::system_error&) {
  }
  return 0;
}

}  // namespace korvan::testing_support
