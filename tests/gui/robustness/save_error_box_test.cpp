// File > Save where nothing can be saved: a full device, a directory. Each
// shows "Save error" with the system's reason; the runs stay in memory and the
// next save that can be written holds every one of them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <system_error>

#include "gui/species/last_dir.h"
#include "support/gui/qt_application.h"
#include "support/gui/window_driver.h"

namespace korvan::gui::testing_support {
namespace {

QString system_reason(int error_number) {
  return QString::fromStdString(std::error_code(error_number, std::generic_category()).message());
}

// A private full device (1,7), so that no fault could touch /dev/full.
QString full_device(const QDir& folder) {
  const QString path = folder.filePath("full");
  const QByteArray native = QFile::encodeName(path);
  if (mknod(native.constData(), S_IFCHR | 0666, makedev(1, 7)) != 0) return {};
  const int fd = ::open(native.constData(), O_WRONLY);
  if (fd < 0) return {};
  ::close(fd);
  return path;
}

TEST(SaveErrorBox, UnwritableTargetsShowTheReasonAndLoseNoRun) {
  LAST_DIR.reset();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QDir dir(folder.path());
  WindowUnderTest window;
  Korvan& korvan = *window.korvan;
  ASSERT_TRUE(window.load(*korvan.React_1, fixture("window/reactant.log")));
  ASSERT_TRUE(window.load(*korvan.transition_rate, fixture("window/ts.log")));
  ASSERT_TRUE(window.load(*korvan.Product_1, fixture("window/product.log")));
  for (const char* title : {"first", "second", "third"}) {
    korvan.Title->setText(title);
    korvan.run_calc();
  }
  ASSERT_EQ(korvan.Ejecuciones.size(), 3u);

  struct Target {
    QString path;
    int reason;
  };
  std::vector<Target> targets = {{dir.filePath("a folder"), EISDIR}};
  ASSERT_TRUE(dir.mkdir("a folder"));
  const QString full = full_device(dir);
  if (!full.isEmpty()) targets.push_back({full, ENOSPC});

  for (const Target& target : targets) {
    SCOPED_TRACE(target.path.toStdString());
    window.dialogs->boxes.clear();
    window.dialogs->next_save_files.push_back(target.path);
    korvan.save_action->trigger();
    ASSERT_EQ(window.dialogs->boxes.size(), 1u);
    EXPECT_EQ(window.dialogs->boxes[0].kind, "error");
    EXPECT_EQ(window.dialogs->boxes[0].title, "Save error");
    EXPECT_TRUE(window.dialogs->boxes[0].text.contains(system_reason(target.reason)))
        << window.dialogs->boxes[0].text.toStdString();
    EXPECT_EQ(korvan.Ejecuciones.size(), 3u);
  }

  const QString good = dir.filePath("results.txt");
  window.dialogs->next_save_files.push_back(good);
  korvan.save_action->trigger();
  QFile saved(good);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray text = saved.readAll();
  EXPECT_EQ(text.count("Pathway: "), 3) << text.toStdString();
  EXPECT_TRUE(text.startsWith("Pathway: first\n"));
  EXPECT_TRUE(text.contains("Pathway: third\n"));
  if (full.isEmpty()) GTEST_SKIP() << "cannot make a private full device here; only the directory case ran";
}

}  // namespace
}  // namespace korvan::gui::testing_support
