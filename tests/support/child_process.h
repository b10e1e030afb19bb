#pragma once
// A test body run in a child process: for what must not touch the test's own
// process (a user change, a resource limit, a signal's default action).

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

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

}  // namespace korvan::testing_support
