// What the window lists of a file: every job's chooser line and the last job,
// every job of a short file, and a job of a long one read again when it is
// picked, as the whole read gives it; none once the file changed.

#include "core/report/job_list.h"

#include <gtest/gtest.h>

#include <string>

#include "core/job/estructura.h"
#include "core/reading/read_output.h"
#include "core/report/structure_text.h"
#include "support/reader/structure_digest.h"
#include "support/temp_folder.h"

namespace korvan {
namespace {

using testing_support::digest_of;

// `count` small jobs, job N titled "step N" with its own SCF energy.
std::string jobs_text(std::size_t count, const std::string& title = "step") {
  std::string text;
  for (std::size_t n = 1; n <= count; ++n)
    text += " Initial command:\n ----------\n #p opt\n ----------\n --------\n " + title + " " + std::to_string(n) +
            "\n --------\n SCF Done:  E(RHF) =  -" + std::to_string(100 + n) + ".5     A.U. after   10 cycles\n";
  return text;
}

TEST(JobList, HoldsEveryJobOfAShortFileAndTheLastOfALongOne) {
  const testing_support::TempFolder folder;
  for (const std::size_t count : {std::size_t{1}, HELD_JOBS, HELD_JOBS + 1, 3 * HELD_JOBS}) {
    SCOPED_TRACE(count);
    const std::string path = folder.write("jobs.log", jobs_text(count)).string();
    const OutputReading whole = read_output(path);
    const JobList list = read_job_list(path);
    ASSERT_EQ(list.items.size(), count);
    for (std::size_t i = 0; i < count; i += count / 3 + 1)
      EXPECT_EQ(list.items[i], chooser_item_text(*whole.structures[i], i + 1));
    ASSERT_TRUE(list.last);
    EXPECT_EQ(digest_of(0, {list.last}), digest_of(0, {whole.structures.back()}));
    EXPECT_EQ(list.jobs.size(), count <= HELD_JOBS ? count : 0u);
    EXPECT_TRUE(list.held(count - 1));
    EXPECT_EQ(list.held(0) != nullptr, count <= HELD_JOBS);
  }
}

TEST(JobList, AJobPickedFromALongFileIsReadAgainUnlessTheFileChanged) {
  const testing_support::TempFolder folder;
  const std::string path = folder.write("jobs.log", jobs_text(HELD_JOBS + 5)).string();
  const OutputReading whole = read_output(path);
  const JobList list = read_job_list(path);
  for (const std::size_t index : {std::size_t{0}, std::size_t{6}, HELD_JOBS + 4}) {
    const std::shared_ptr<Estructura> job = read_listed_job(path, list, index);
    ASSERT_TRUE(job) << index;
    EXPECT_EQ(digest_of(0, {job}), digest_of(0, {whole.structures[index]})) << index;
  }
  EXPECT_FALSE(read_listed_job(path, list, HELD_JOBS + 5));
  // Rewritten meanwhile: other titles, or one job more.
  for (const std::string& changed : {jobs_text(HELD_JOBS + 5, "point"), jobs_text(HELD_JOBS + 6)}) {
    folder.write("jobs.log", changed);
    EXPECT_FALSE(read_listed_job(path, list, 6));
  }
  EXPECT_EQ(listed_file_changed_text("jobs.log"),
            "jobs.log changed since it was read: Browse it again to choose its job");
}

}  // namespace
}  // namespace korvan
