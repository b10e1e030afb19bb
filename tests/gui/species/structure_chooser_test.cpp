// The structure chooser on files of many jobs, up to the reader's bound:
// the job picked from the open list, or typed, is the job the chooser gives,
// and the closed box is wide enough for the longest title.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "core/gaussian/estructura.h"
#include "core/gaussian/reader_bounds.h"
#include "core/reading/read_output.h"
#include "gui/species/select_structure.h"
#include "support/gui/qt_application.h"

namespace korvan::gui::testing_support {
namespace {

using Jobs = std::vector<SelectStructure::Structure>;

// `count` jobs titled "step {n} of a relaxed scan along the C-H bond", as the
// reader reads them (longer than anything else in the dialog).
Jobs numbered_jobs(std::size_t count) {
  std::string text;
  for (std::size_t job = 1; job <= count; ++job)
    text += " Initial command:\n ----------\n #p opt\n ----------\n --------\n step " + std::to_string(job) +
            " of a relaxed scan along the C-H bond\n --------\n";
  const OutputReading reading = read_output_text("many.log", text);
  return Jobs(reading.structures.begin(), reading.structures.end());
}

// Job n's item in the list: its title line as read.
QString item_of(std::size_t n) {
  return QStringLiteral(" Job Title:  step %1 of a relaxed scan along the C-H bond\n").arg(n);
}

class ManyJobs : public ::testing::TestWithParam<std::size_t> {
 protected:
  void SetUp() override {
    jobs = numbered_jobs(GetParam());
    ASSERT_EQ(jobs.size(), GetParam());
  }
  Jobs jobs;
};

TEST_P(ManyJobs, TheLastItemClickedInTheOpenListGivesTheLastJob) {
  SelectStructure chooser(nullptr, jobs);
  chooser.show();
  QComboBox& list = *chooser.structure_list;
  ASSERT_EQ(list.count(), static_cast<int>(jobs.size()));
  EXPECT_EQ(list.currentIndex(), -1);
  EXPECT_EQ(list.currentText(), "");

  list.showPopup();
  QAbstractItemView& view = *list.view();
  ASSERT_TRUE(view.isVisible());
  const QModelIndex last = view.model()->index(list.count() - 1, 0);
  view.scrollTo(last);
  const QRect row = view.visualRect(last);
  ASSERT_TRUE(view.viewport()->rect().contains(row.center())) << "the last row is in view";
  EXPECT_LT(row.height(), 2 * view.fontMetrics().lineSpacing()) << "drawn on one line";
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, row.center());

  EXPECT_FALSE(view.isVisible());
  EXPECT_EQ(list.currentIndex(), list.count() - 1);
  EXPECT_EQ(list.currentText(), item_of(jobs.size()));
  QTest::mouseClick(chooser.ok_button, Qt::LeftButton);
  EXPECT_EQ(chooser.result, jobs.back());
}

TEST_P(ManyJobs, ATypedTitleGivesThatJobAndAnyOtherTextTheLast) {
  const std::size_t middle = jobs.size() / 2 + 1;
  struct Case {
    QString typed;
    SelectStructure::Structure expected;
  };
  const Case cases[] = {
      {item_of(middle), jobs[middle - 1]},       {item_of(1), jobs.front()},
      {item_of(middle).toUpper(), jobs.back()},   // exact match only
      {item_of(middle).chopped(1), jobs.back()},  // without the title's line feed
      {QStringLiteral("step 2"), jobs.back()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    SelectStructure chooser(nullptr, jobs);
    chooser.show();
    chooser.structure_list->setCurrentIndex(0);
    chooser.structure_list->lineEdit()->setText(c.typed);
    QTest::mouseClick(chooser.ok_button, Qt::LeftButton);
    EXPECT_EQ(chooser.result, c.expected);
  }
}

TEST_P(ManyJobs, TheClosedBoxHoldsTheLongestTitle) {
  SelectStructure chooser(nullptr, jobs);
  chooser.show();
  const QComboBox& list = *chooser.structure_list;
  const QString longest = item_of(jobs.size()).chopped(1);
  EXPECT_GT(list.width(), list.fontMetrics().horizontalAdvance(longest));
}

// Three jobs, lists past the thousand items the box measures one by one,
// and the reader's bound.
INSTANTIATE_TEST_SUITE_P(Counts, ManyJobs, ::testing::Values(std::size_t{3}, std::size_t{1500}, MAX_JOBS));

}  // namespace
}  // namespace korvan::gui::testing_support
