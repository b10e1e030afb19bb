// The structure chooser on files of many jobs, up to the reader's bound:
// every item tells its job apart, the job picked from the open list is the
// job the chooser gives, OK waits for a pick, and the closed box is wide
// enough for the longest item.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "core/input/reader_bounds.h"
#include "core/job/estructura.h"
#include "core/reading/read_output.h"
#include "gui/species/select_structure.h"
#include "support/gui/qt_application.h"
#include "support/gui/window_driver.h"

namespace korvan::gui::testing_support {
namespace {

using Jobs = std::vector<SelectStructure::Structure>;

// `count` jobs, job n titled `title(n)` (a line that holds a blank), as the
// reader reads them.
Jobs jobs_titled(std::size_t count, const std::function<std::string(std::size_t)>& title) {
  std::string text;
  for (std::size_t job = 1; job <= count; ++job)
    text +=
        " Initial command:\n ----------------\n #p opt\n ----------------\n --------\n " + title(job) + "\n --------\n";
  const OutputReading reading = read_output_text("many.log", text);
  return Jobs(reading.structures.begin(), reading.structures.end());
}

// `count` jobs titled "step {n} of a relaxed scan along the C-H bond"
// (longer than anything else in the dialog).
Jobs numbered_jobs(std::size_t count) {
  return jobs_titled(
      count, [](std::size_t job) { return "step " + std::to_string(job) + " of a relaxed scan along the C-H bond"; });
}

// What follows each job's title in its item: the route of jobs_titled().
const QString ROUTE_AND_END = QString::fromUtf8(" \u00b7 opt \u00b7 no normal termination");

// Job n's item in the list.
QString item_of(std::size_t n) {
  return QString::fromUtf8("%1 \u00b7 step %1 of a relaxed scan along the C-H bond").arg(n) + ROUTE_AND_END;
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

TEST_P(ManyJobs, OkWaitsForAPickAndGivesThePickedJob) {
  SelectStructure chooser(nullptr, jobs);
  chooser.show();
  ASSERT_NE(chooser.structure_list->lineEdit(), nullptr);
  EXPECT_TRUE(chooser.structure_list->lineEdit()->isReadOnly()) << "nothing can be typed";
  QTest::keyClicks(chooser.structure_list->lineEdit(), QStringLiteral("step 2"));
  EXPECT_EQ(chooser.structure_list->currentText(), "");
  EXPECT_FALSE(chooser.ok_button->isEnabled()) << "no job is taken for the user";
  EXPECT_FALSE(chooser.view_button->isEnabled());
  QTest::keyClick(&chooser, Qt::Key_Return);
  EXPECT_TRUE(chooser.isVisible());
  EXPECT_EQ(chooser.result, nullptr);

  const std::size_t middle = jobs.size() / 2 + 1;
  chooser.structure_list->setCurrentIndex(static_cast<int>(middle - 1));
  EXPECT_TRUE(chooser.ok_button->isEnabled());
  EXPECT_TRUE(chooser.view_button->isEnabled());
  QTest::mouseClick(chooser.ok_button, Qt::LeftButton);
  EXPECT_EQ(chooser.result, jobs[middle - 1]);
}

TEST_P(ManyJobs, TheClosedBoxHoldsTheLongestTitle) {
  SelectStructure chooser(nullptr, jobs);
  chooser.show();
  const QComboBox& list = *chooser.structure_list;
  const QString longest = item_of(jobs.size());
  EXPECT_GT(list.width(), list.fontMetrics().horizontalAdvance(longest));
}

// The widest title is found wherever it is and whatever it holds: wider
// letters than the "X" a list's width is counted in, tabs (which move to
// the next tab stop), letters that are not ASCII, alone or with combining
// accents. The closed box holds it in
// a short list, which Qt sizes by laying out every item, and in one past the
// thousand items that it sizes without doing so.
TEST(TitlesOfEveryKind, TheClosedBoxHoldsTheWidestWhereverItIs) {
  struct Case {
    const char* kind;
    std::string widest;
    std::string shown = widest;  // as the item shows it
  };
  const Case cases[] = {
      {"capitals wider than X", "MWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMW WMWM"},
      {"tabs, shown as blanks", "step\t7\tof\tthe\tscan", "step 7 of the scan"},
      {"accented letters", "\xc3\xa9tape 7 du balayage \xc3\xa0 \xc3\xa9nergie \xc3\xa9lev\xc3\xa9\xc3\xa9"},
      {"combining accents",
       "e\xcc\x81"
       "tape 7 du balayage a\xcc\x80 e\xcc\x81"
       "nergie e\xcc\x81"
       "leve\xcc\x81"
       "e"},
      {"Cyrillic",
       "\xd1\x88\xd0\xb0\xd0\xb3 7 \xd1\x81\xd0\xba\xd0\xb0\xd0\xbd\xd0\xb0 "
       "\xd0\x96\xd0\x96\xd0\x96\xd0\xa9\xd0\xa9\xd0\xa9"},
      {"Chinese",
       "\xe5\x8f\x8d\xe5\xba\x94 "
       "\xe6\xad\xa5\xe9\xaa\xa4\xe5\x8f\x8d\xe5\xba\x94\xe6\xad\xa5\xe9\xaa\xa4\xe5\x8f\x8d\xe5\xba\x94"},
  };
  for (const Case& c : cases) {
    for (const std::size_t count : {std::size_t{3}, std::size_t{1500}}) {
      SCOPED_TRACE(std::string(c.kind) + ", " + std::to_string(count) + " jobs");
      const std::size_t middle = count / 2 + 1;
      const Jobs jobs =
          jobs_titled(count, [&](std::size_t job) { return job == middle ? c.widest : "step " + std::to_string(job); });
      SelectStructure chooser(nullptr, jobs);
      chooser.show();
      const QComboBox& list = *chooser.structure_list;
      const QString widest =
          QString::number(middle) + QString::fromUtf8(" \u00b7 ") + QString::fromStdString(c.shown) + ROUTE_AND_END;
      ASSERT_EQ(list.itemText(static_cast<int>(middle - 1)), widest);
      EXPECT_GT(list.width(), list.fontMetrics().horizontalAdvance(widest));
    }
  }
}

// In a short list every row keeps its own height: a title that holds a line
// separator (U+2028) is two lines high, and the titles around it one.
TEST(TitlesOfEveryKind, InAShortListARowWithALineSeparatorIsTwoLinesHigh) {
  const Jobs jobs = jobs_titled(3, [](std::size_t job) {
    return job == 2 ? std::string("first line\xe2\x80\xa8second line") : "step " + std::to_string(job);
  });
  SelectStructure chooser(nullptr, jobs);
  chooser.show();
  chooser.structure_list->showPopup();
  const QAbstractItemView& view = *chooser.structure_list->view();
  const int line = view.fontMetrics().lineSpacing();
  const int one = view.visualRect(view.model()->index(0, 0)).height();
  const int two = view.visualRect(view.model()->index(1, 0)).height();
  EXPECT_LT(one, 2 * line);
  // The second line adds at least its letters' height (fonts differ in how
  // much leading a laid-out line break takes).
  EXPECT_GE(two - one, view.fontMetrics().ascent()) << "one " << one << ", two " << two << ", line " << line;
  EXPECT_EQ(view.visualRect(view.model()->index(2, 0)).height(), one);
  chooser.structure_list->hidePopup();
}

// ORCA jobs have no title, and a scan's 150 jobs may share one: each item
// still names its job.
TEST(TitlesOfEveryKind, JobsOfOneTitleOrNoneHaveDistinctItems) {
  for (const std::string& title : {std::string("relaxed scan"), std::string()}) {
    const Jobs jobs = jobs_titled(150, [&](std::size_t) { return title; });
    SelectStructure chooser(nullptr, jobs);
    QSet<QString> items;
    for (int i = 0; i < chooser.structure_list->count(); ++i) items.insert(chooser.structure_list->itemText(i));
    EXPECT_EQ(items.size(), 150) << "title \"" << title << "\"";
  }
}

// Three jobs, lists past the thousand items the box measures one by one,
// and the reader's bound.
INSTANTIATE_TEST_SUITE_P(Counts, ManyJobs, ::testing::Values(std::size_t{3}, std::size_t{1500}, MAX_JOBS));

}  // namespace
}  // namespace korvan::gui::testing_support
