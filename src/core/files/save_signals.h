#pragma once
// While a hidden temporary file is written beside its target, the signals
// that end a process must not leave it behind. Each temporary's path is
// registered; one signal handler removes every registered path, then lets the
// signal act as it did before. The handler, and SIGXFSZ's "ignore" that turns
// a file-size limit into a write error, are in place while at least one
// SaveSignalScope lives. POSIX only.

#include <signal.h>

#include <string>

namespace korvan {

// Ignores SIGXFSZ and catches SIGINT, SIGTERM and SIGHUP (unless the process
// ignores them) until the last scope ends, then restores what was there.
class SaveSignalScope {
 public:
  SaveSignalScope();
  ~SaveSignalScope();
  SaveSignalScope(const SaveSignalScope&) = delete;
  SaveSignalScope& operator=(const SaveSignalScope&) = delete;
};

// Blocks the caught signals on this thread for its lifetime, so that a file
// and its registration are made, or undone, together.
class CaughtSignalsHeld {
 public:
  CaughtSignalsHeld();
  ~CaughtSignalsHeld();
  CaughtSignalsHeld(const CaughtSignalsHeld&) = delete;
  CaughtSignalsHeld& operator=(const CaughtSignalsHeld&) = delete;

 private:
  sigset_t saved_;
};

// One registered temporary path; the handler removes it while registered.
class RegisteredTemporary {
 public:
  RegisteredTemporary() = default;
  ~RegisteredTemporary() { release(); }
  RegisteredTemporary(const RegisteredTemporary&) = delete;
  RegisteredTemporary& operator=(const RegisteredTemporary&) = delete;

  // False when the path is too long to keep or every place is taken: the
  // caller must then not make the temporary.
  bool register_path(const std::string& path);
  // Forgets the path, without touching the file.
  void release();

 private:
  int slot_ = -1;
};

}  // namespace korvan
