// Quitting while reads run, by File > Exit or by closing the window: the
// program ends at once with exit code 0, without a crash, and waits for no
// reader, whether a read is blocked opening its file or waits in the middle
// of it, and whether one slot reads or all of them, one twice.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <ostream>
#include <vector>

#include "support/gui/qt_application.h"
#include "support/gui/quit_probe.h"

namespace {

using korvan::gui::testing_support::held_open;
using korvan::gui::testing_support::make_endless_pipe;
using korvan::gui::testing_support::ProbeRun;
using korvan::gui::testing_support::run_quit_probe;

enum class Read { BlockedInOpen, MidFile };

struct QuitCase {
  const char* name;
  const char* how;          // "exit" (File > Exit), "close" (the window's close), "close-with-viewer"
  std::vector<Read> reads;  // in slot order; a sixth read goes to the first slot again
};

void PrintTo(const QuitCase& c, std::ostream* out) { *out << c.name; }

const std::vector<Read> EVERY_SLOT_ONE_TWICE = {Read::BlockedInOpen, Read::MidFile, Read::BlockedInOpen,
                                                Read::BlockedInOpen, Read::MidFile, Read::BlockedInOpen};

const QuitCase CASES[] = {
    {"ReadBlockedInOpenFileExit", "exit", {Read::BlockedInOpen}},
    {"ReadBlockedInOpenWindowClosed", "close", {Read::BlockedInOpen}},
    {"ReadInTheMiddleOfTheFileFileExit", "exit", {Read::MidFile}},
    {"ReadInTheMiddleOfTheFileWindowClosed", "close", {Read::MidFile}},
    {"WindowClosedWhileAViewerIsOpen", "close-with-viewer", {Read::BlockedInOpen}},
    {"EverySlotReadingFileExit", "exit", EVERY_SLOT_ONE_TWICE},
    {"EverySlotReadingWindowClosed", "close", EVERY_SLOT_ONE_TWICE},
};

class QuitDuringReads : public ::testing::TestWithParam<QuitCase> {};

TEST_P(QuitDuringReads, EndsAtOnceWithExitCodeZero) {
  const QuitCase& c = GetParam();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QDir dir(folder.path());
  QStringList files;
  // Names with blanks, quotes and a non-ASCII letter reach the reader as they are.
  const QStringList names = {"r1.log", "r2 $x; 'q'.log", "ts.log", "p1.log", "p2 é.log", "r1-again.log"};
  for (std::size_t i = 0; i < c.reads.size(); ++i) {
    const QString pipe = make_endless_pipe(dir, names[static_cast<qsizetype>(i)]);
    if (pipe.isEmpty()) GTEST_SKIP() << "could not make named pipes in " << folder.path().toStdString();
    files.push_back(c.reads[i] == Read::MidFile ? held_open(pipe) : pipe);
  }

  const ProbeRun run = run_quit_probe(QString::fromLatin1(c.how), files);
  ASSERT_TRUE(run.started);
  ASSERT_TRUE(run.finished) << "the program did not end";

  EXPECT_EQ(run.exit_status, QProcess::NormalExit) << run.errors;
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_EQ(run.output.toStdString(), "reads running at quit: " + std::to_string(files.size()) + "\n") << run.errors;
  RecordProperty("milliseconds_to_end", static_cast<int>(run.milliseconds));
}

INSTANTIATE_TEST_SUITE_P(Cases, QuitDuringReads, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<QuitCase>& info) { return std::string(info.param.name); });

}  // namespace
