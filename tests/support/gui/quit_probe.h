#pragma once
// Runs the quit probe (quit_probe_main.cpp), offscreen, and keeps what it
// left: tests that quit while reads run need a program of their own to end.
// The test target gets the probe's path as KORVAN_QUIT_PROBE. POSIX only: the
// reads come from named pipes, which never end by themselves.

#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <string>

namespace korvan::gui::testing_support {

// A named pipe nobody writes: a read of it blocks for ever in open(). Empty
// when the pipe cannot be made.
inline QString make_endless_pipe(const QDir& folder, const QString& name) {
  const QString path = folder.filePath(name);
  return mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
}

// The probe's argument for a pipe that the probe itself holds open for
// writing, with the start of a job written into it: the read gets past open()
// and waits in the middle of the file.
inline QString held_open(const QString& pipe) { return QStringLiteral("held:") + pipe; }

struct ProbeRun {
  bool started = false;
  bool finished = false;  // false: still running after a minute, then killed
  QProcess::ExitStatus exit_status = QProcess::CrashExit;
  int exit_code = -1;
  QString output;           // its stdout
  std::string errors;       // its stderr
  qint64 milliseconds = 0;  // from start to end
};

// Starts the probe on `files`, in slot order, quitting `how`: "exit", "close"
// or "close-with-viewer".
inline ProbeRun run_quit_probe(const QString& how, const QStringList& files) {
  QProcess probe;
  probe.setProgram(QStringLiteral(KORVAN_QUIT_PROBE));
  probe.setArguments(QStringList{how} + files);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  probe.setProcessEnvironment(environment);
  ProbeRun run;
  QElapsedTimer clock;
  clock.start();
  probe.start();
  run.started = probe.waitForStarted(10000);
  if (!run.started) return run;
  // A hang shows as a timeout; an endless read would never end by itself.
  run.finished = probe.waitForFinished(60000);
  if (!run.finished) {
    probe.kill();
    probe.waitForFinished();
    return run;
  }
  run.milliseconds = clock.elapsed();
  run.exit_status = probe.exitStatus();
  run.exit_code = probe.exitCode();
  run.output = QString::fromLocal8Bit(probe.readAllStandardOutput());
  run.errors = probe.readAllStandardError().toStdString();
  return run;
}

}  // namespace korvan::gui::testing_support
