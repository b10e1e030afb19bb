// Quitting while a file is read in the background ends the program at once,
// without a crash: no reader is waited for.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "gui/window/qt_application.h"

namespace {

constexpr int MEGABYTE = 1 << 20;

// A Gaussian-like file of `megabytes`: a job header, then lines that no
// recogniser takes.
QString write_large_file(const QDir& folder, int megabytes) {
  const QString path = folder.filePath("large.log");
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {};
  file.write(" Entering Gaussian System, Link 0=g16\n Initial command:\n");
  QByteArray block;
  while (block.size() < MEGABYTE) block += " Filler line of a long Gaussian output, read and ignored.\n";
  for (int i = 0; i < megabytes; ++i)
    if (file.write(block) != block.size()) return {};
  return path;
}

// A named pipe that nobody writes: a read of it never ends.
QString make_endless_pipe(const QDir& folder) {
  const QString path = folder.filePath("endless.log");
  return mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
}

struct ExitCase {
  const char* name;
  bool endless;     // the pipe, else the 1 GB file
  const char* how;  // "exit" (File > Exit), "close" (the window's close), "close-with-viewer"
};

class ExitDuringRead : public ::testing::TestWithParam<ExitCase> {};

TEST_P(ExitDuringRead, EndsAtOnceWithoutCrash) {
  const ExitCase& c = GetParam();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString file = c.endless ? make_endless_pipe(QDir(folder.path())) : write_large_file(QDir(folder.path()), 1024);
  if (file.isEmpty()) GTEST_SKIP() << "could not make the input file in " << folder.path().toStdString();

  QProcess probe;
  probe.setProgram(QStringLiteral(KORVAN_EXIT_PROBE));
  probe.setArguments({file, QString::fromLatin1(c.how)});
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  probe.setProcessEnvironment(environment);
  QElapsedTimer clock;
  clock.start();
  probe.start();
  ASSERT_TRUE(probe.waitForStarted(10000));
  // A hang shows as a timeout; the endless read would never end by itself.
  const bool finished = probe.waitForFinished(60000);
  if (!finished) probe.kill();
  ASSERT_TRUE(finished) << "the program did not end";

  const QString output = QString::fromLocal8Bit(probe.readAllStandardOutput());
  EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit) << probe.readAllStandardError().toStdString();
  EXPECT_EQ(probe.exitCode(), 0);
  EXPECT_TRUE(output.contains("reads running at quit: 1")) << output.toStdString();
  RecordProperty("milliseconds_to_end", static_cast<int>(clock.elapsed()));
}

INSTANTIATE_TEST_SUITE_P(Cases, ExitDuringRead,
                         ::testing::Values(ExitCase{"LargeFileFileExit", false, "exit"},
                                           ExitCase{"LargeFileWindowClosed", false, "close"},
                                           ExitCase{"EndlessReadFileExit", true, "exit"},
                                           ExitCase{"EndlessReadWindowClosed", true, "close"},
                                           ExitCase{"WindowClosedWhileAViewerIsOpen", true, "close-with-viewer"}),
                         [](const ::testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });

}  // namespace
