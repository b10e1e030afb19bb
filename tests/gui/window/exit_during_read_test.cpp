// Quitting while a file is read in the background ends the program at once,
// without a crash: no reader is waited for.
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
  const QString file = c.endless ? make_endless_pipe(QDir(folder.path()), "endless.log") : write_large_file(QDir(folder.path()), 1024);
  if (file.isEmpty()) GTEST_SKIP() << "could not make the input file in " << folder.path().toStdString();

  const ProbeRun run = run_quit_probe(QString::fromLatin1(c.how), {file});
  ASSERT_TRUE(run.started);
  ASSERT_TRUE(run.finished) << "the program did not end";

  EXPECT_EQ(run.exit_status, QProcess::NormalExit) << run.errors;
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_TRUE(run.output.contains("reads running at quit: 1")) << run.output.toStdString();
  RecordProperty("milliseconds_to_end", static_cast<int>(run.milliseconds));
}

INSTANTIATE_TEST_SUITE_P(Cases, ExitDuringRead,
                         ::testing::Values(ExitCase{"LargeFileFileExit", false, "exit"},
                                           ExitCase{"LargeFileWindowClosed", false, "close"},
                                           ExitCase{"EndlessReadFileExit", true, "exit"},
                                           ExitCase{"EndlessReadWindowClosed", true, "close"},
                                           ExitCase{"WindowClosedWhileAViewerIsOpen", true, "close-with-viewer"}),
                         [](const ::testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });

}  // namespace
