// Quitting while every slot is reading, one of them twice: the program ends
// at once with exit code 0, whatever the readers are doing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "support/gui/qt_application.h"
#include "support/gui/quit_probe.h"

namespace {

using korvan::gui::testing_support::make_endless_pipe;
using korvan::gui::testing_support::ProbeRun;
using korvan::gui::testing_support::run_quit_probe;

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
  const QStringList files = {make_endless_pipe(dir, "r1.log"),      large_file(dir, "r2 $x; 'q'.log", 256),
                             make_endless_pipe(dir, "ts.log"),      make_endless_pipe(dir, "p1.log"),
                             large_file(dir, "p2 é.log", 256), make_endless_pipe(dir, "r1-again.log")};
  constexpr int PIPES = 4;  // reads that cannot have ended at quit; the large files may have
  for (const QString& file : files)
    if (file.isEmpty()) GTEST_SKIP() << "could not make the input files in " << folder.path().toStdString();

  const ProbeRun run = run_quit_probe(QString::fromLatin1(GetParam().how), files);
  ASSERT_TRUE(run.started);
  ASSERT_TRUE(run.finished) << "the program did not end";

  const QString& output = run.output;
  EXPECT_EQ(run.exit_status, QProcess::NormalExit) << run.errors;
  EXPECT_EQ(run.exit_code, 0) << run.errors;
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
