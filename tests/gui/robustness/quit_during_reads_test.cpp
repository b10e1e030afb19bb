// Quitting while every slot is reading, one of them twice: the program ends
// at once with exit code 0, whatever the readers are doing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "gui/window/qt_application.h"

namespace {

// A named pipe nobody writes: its read blocks for ever in open().
QString endless_pipe(const QDir& folder, const QString& name) {
  const QString path = folder.filePath(name);
  return mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
}

// A file big enough that its read is still running at quit.
QString large_file(const QDir& folder, const QString& name, int megabytes) {
  const QString path = folder.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {};
  file.write(" Initial command:\n");
  QByteArray block;
  while (block.size() < (1 << 20)) block += " 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1.0 read and ignored\n";
  for (int i = 0; i < megabytes; ++i)
    if (file.write(block) != block.size()) return {};
  return path;
}

struct QuitCase {
  const char* name;
  const char* how;  // "exit" (File > Exit) or "close" (the window's close)
};

class QuitDuringReads : public ::testing::TestWithParam<QuitCase> {};

TEST_P(QuitDuringReads, EndsAtOnceWithExitCodeZero) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QDir dir(folder.path());
  // Slots in role order, then the first slot again: its first read is stale.
  const QStringList files = {endless_pipe(dir, "r1.log"),      large_file(dir, "r2 $x; 'q'.log", 256),
                             endless_pipe(dir, "ts.log"),      endless_pipe(dir, "p1.log"),
                             large_file(dir, "p2 é.log", 256), endless_pipe(dir, "r1-again.log")};
  constexpr int PIPES = 4;  // reads that cannot have ended at quit; the large files may have
  for (const QString& file : files)
    if (file.isEmpty()) GTEST_SKIP() << "could not make the input files in " << folder.path().toStdString();

  QProcess probe;
  probe.setProgram(QStringLiteral(KORVAN_QUIT_PROBE));
  probe.setArguments(QStringList{QString::fromLatin1(GetParam().how)} + files);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  probe.setProcessEnvironment(environment);
  probe.start();
  ASSERT_TRUE(probe.waitForStarted(10000));
  const bool finished = probe.waitForFinished(60000);
  if (!finished) probe.kill();
  ASSERT_TRUE(finished) << "the program did not end";

  const QString output = QString::fromLocal8Bit(probe.readAllStandardOutput());
  EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit) << probe.readAllStandardError().toStdString();
  EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
  const QString prefix = QStringLiteral("reads running at quit: ");
  ASSERT_TRUE(output.startsWith(prefix)) << output.toStdString();
  const int running = output.mid(prefix.size()).trimmed().toInt();
  EXPECT_GE(running, PIPES) << output.toStdString();
  EXPECT_LE(running, files.size()) << output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, QuitDuringReads,
                         ::testing::Values(QuitCase{"FileExit", "exit"}, QuitCase{"WindowClosed", "close"}),
                         [](const ::testing::TestParamInfo<QuitCase>& info) { return std::string(info.param.name); });

}  // namespace
