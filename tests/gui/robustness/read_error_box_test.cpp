// A slot's read that runs out of memory, as on a machine without memory to
// spare: the window shows a "Read error" box naming the file, and goes on.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "gui/species/reader_threads.h"
#include "support/allocation_budget.h"
#include "support/file_bytes.h"
#include "support/gui/qt_application.h"
#include "support/gui/window_driver.h"

namespace korvan::gui::testing_support {
namespace {

using korvan::testing_support::AllocationBudget;

TEST(ReadErrorBox, AReadOutOfMemoryShowsAReadErrorNamingTheFile) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  std::string jobs;
  for (int i = 0; i < 90'000; ++i) jobs += " Initial command:\n";
  const QString path = folder.filePath("ic.log");
  korvan::testing_support::write_bytes(path.toStdString(), jobs);

  WindowUnderTest window;
  Korvan& korvan = *window.korvan;
  window.dialogs->next_open_files.push_back(path);
  {
    // Only the reader thread runs short: the window itself keeps its memory.
    const AllocationBudget budget(8 << 20, AllocationBudget::Covers::other_threads);
    QTest::mouseClick(korvan.React_1->botonActivo, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&korvan] { return korvan.React_1->Archlog == nullptr; }, 20000));
    EXPECT_TRUE(AllocationBudget::refused());
  }
  ASSERT_EQ(window.dialogs->boxes.size(), 1u);
  EXPECT_EQ(window.dialogs->boxes[0].title, "Read error");
  EXPECT_TRUE(window.dialogs->boxes[0].text.startsWith("ic.log: line ")) << window.dialogs->boxes[0].text.toStdString();
  EXPECT_TRUE(window.dialogs->boxes[0].text.endsWith(": out of memory")) << window.dialogs->boxes[0].text.toStdString();
  EXPECT_EQ(korvan.React_1->get_Estructura_Seleccionada(), nullptr);
  EXPECT_TRUE(QTest::qWaitFor([] { return running_reader_threads() == 0; }, 20000));
}

}  // namespace
}  // namespace korvan::gui::testing_support
