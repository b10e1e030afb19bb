// File > Save: every run since start-up, cleared panels or not; a failed save
// shows "Save error" and leaves an earlier file as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <cstdlib>

#include "core/report/results_file.h"
#include "gui/species/last_dir.h"
#include "gui/widgets/status_label.h"
#include "support/gui/qt_application.h"
#include "support/gui/window_driver.h"

namespace korvan::gui::testing_support {
namespace {

QByteArray contents_of(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "<unreadable>";
  return file.readAll();
}

class ResultsSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LAST_DIR.reset();
    ASSERT_TRUE(folder.isValid());
  }

  void run_twice() {
    ASSERT_TRUE(window.load(*korvan.React_1, fixture("window/reactant.log")));
    ASSERT_TRUE(window.load(*korvan.transition_rate, fixture("window/ts.log")));
    ASSERT_TRUE(window.load(*korvan.Product_1, fixture("window/product.log")));
    korvan.Title->setText("first run");
    korvan.run_calc();
    korvan.Title->setText("second run");
    korvan.run_calc();
    ASSERT_EQ(korvan.Ejecuciones.size(), 2u);
  }

  QString save_as(const QString& name) {
    const QString path = QDir(folder.path()).filePath(name);
    window.dialogs->next_save_files.push_back(path);
    korvan.save_action->trigger();
    return path;
  }

  QTemporaryDir folder;
  WindowUnderTest window;
  Korvan& korvan = *window.korvan;
};

TEST_F(ResultsSaveTest, ClearedPanelsStillSaveEveryRun) {
  run_twice();
  korvan.clear_both();
  ASSERT_EQ(korvan.salida->toPlainText(), "");
  const QString path = save_as("results") + ".txt";  // the first filter's suffix

  EXPECT_TRUE(window.dialogs->boxes.empty());
  ASSERT_TRUE(QFileInfo::exists(path));
  const QByteArray written = contents_of(path);
  EXPECT_EQ(written.toStdString(), results_file_text(korvan.Ejecuciones));
  EXPECT_TRUE(written.startsWith("Pathway: first run\n"));
  EXPECT_TRUE(written.contains("\nPathway: second run\n"));

  ASSERT_EQ(window.dialogs->asked_save.size(), 1u);
  EXPECT_EQ(window.dialogs->asked_save[0].filters, QStringList({"Text files (*.txt)", "All files (*.*)"}));
  EXPECT_EQ(window.dialogs->asked_save[0].start_dir, QStringLiteral(KORVAN_TEST_DATA_DIR "/window"));
  EXPECT_EQ(korvan.status->text(), "Saved to " + QDir::toNativeSeparators(path)) << "said where, without a box";
}

TEST_F(ResultsSaveTest, SavingBeforeAnyRunSaysThereIsNothingToSave) {
  const QString path = save_as("empty.txt");
  EXPECT_TRUE(window.dialogs->asked_save.empty()) << "no file dialog for nothing";
  EXPECT_FALSE(QFileInfo::exists(path));
  ASSERT_EQ(window.dialogs->boxes.size(), 1u);
  EXPECT_EQ(window.dialogs->boxes[0].kind, "information");
  EXPECT_EQ(window.dialogs->boxes[0].title, "Nothing to save");
}

// Runs not yet saved: closing or File > Exit asks Save, Discard or Cancel;
// Cancel keeps the window, Save writes every run first, and once every run
// is saved nothing is asked.
TEST_F(ResultsSaveTest, QuittingWithUnsavedRunsAsksFirst) {
  run_twice();
  window.dialogs->next_unsaved_answers = {UnsavedAnswer::cancel};
  EXPECT_FALSE(korvan.master->close());
  EXPECT_TRUE(korvan.master->isVisible());
  ASSERT_EQ(window.dialogs->boxes.size(), 1u);
  EXPECT_EQ(window.dialogs->boxes[0].kind, "question");
  EXPECT_EQ(window.dialogs->boxes[0].title, "Unsaved runs");
  EXPECT_EQ(window.dialogs->boxes[0].text, "2 runs have not been saved. Save them before quitting?");

  // Save whose file dialog is cancelled saves nothing and keeps the window.
  window.dialogs->next_unsaved_answers = {UnsavedAnswer::save};
  window.dialogs->next_save_files.push_back(QString());
  EXPECT_FALSE(korvan.may_quit());

  const QString path = QDir(folder.path()).filePath("runs.txt");
  window.dialogs->next_unsaved_answers = {UnsavedAnswer::save};
  window.dialogs->next_save_files.push_back(path);
  EXPECT_TRUE(korvan.may_quit());
  EXPECT_EQ(contents_of(path).toStdString(), results_file_text(korvan.Ejecuciones));

  window.dialogs->boxes.clear();
  EXPECT_TRUE(korvan.may_quit());
  EXPECT_TRUE(window.dialogs->boxes.empty()) << "every run is saved: nothing to ask";
  korvan.run_calc();
  window.dialogs->next_unsaved_answers = {UnsavedAnswer::discard};
  EXPECT_TRUE(korvan.may_quit());
  ASSERT_EQ(window.dialogs->boxes.size(), 1u);
  EXPECT_EQ(window.dialogs->boxes[0].text, "1 run has not been saved. Save it before quitting?");
}

TEST_F(ResultsSaveTest, CancelledDialogWritesNothing) {
  run_twice();
  window.dialogs->next_save_files.push_back(QString());
  korvan.on_save();
  EXPECT_TRUE(window.dialogs->boxes.empty());
  EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// Makes `path` a folder in which no file can be created or renamed: by its
// mode, or for a superuser, whom modes do not stop, by the immutable flag.
class LockedFolder {
 public:
  explicit LockedFolder(QString path) : path_(std::move(path)) {
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
    if (geteuid() == 0) immutable_ = run_chattr("+i");
  }
  ~LockedFolder() {
    if (immutable_) run_chattr("-i");
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  bool locked() const {
    QFile probe(QDir(path_).filePath("probe"));
    if (!probe.open(QIODevice::WriteOnly)) return true;
    probe.close();
    probe.remove();
    return false;
  }

 private:
  bool run_chattr(const char* flag) const {
    const QByteArray command = QByteArray("chattr ") + flag + " '" + QFile::encodeName(path_) + "' 2>/dev/null";
    return std::system(command.constData()) == 0;
  }

  QString path_;
  bool immutable_ = false;
};

// In a folder that takes no new file, an existing results file is still
// written where it is; a new one cannot be created.
TEST_F(ResultsSaveTest, FolderThatCannotBeWrittenTakesTheSaveInPlaceButNoNewFile) {
  run_twice();
  const QString path = save_as("results.txt");
  ASSERT_FALSE(contents_of(path).isEmpty());
  korvan.run_calc();  // a third run, so that the new save differs

  LockedFolder lock(folder.path());
  if (!lock.locked()) GTEST_SKIP() << "this system lets the folder be written whatever its mode and flags";
  save_as("results.txt");
  EXPECT_TRUE(window.dialogs->boxes.empty());
  EXPECT_EQ(contents_of(path).toStdString(), results_file_text(korvan.Ejecuciones));

  save_as("new.txt");
  ASSERT_EQ(window.dialogs->boxes.size(), 1u);
  EXPECT_EQ(window.dialogs->boxes[0].title, "Save error");
  EXPECT_TRUE(window.dialogs->boxes[0].text.contains("new.txt")) << window.dialogs->boxes[0].text.toStdString();
  EXPECT_EQ(korvan.Ejecuciones.size(), 3u);
}

}  // namespace
}  // namespace korvan::gui::testing_support
