// read_output_jobs, the read inspect streams its output from, against
// read_output, the whole read: the same jobs, each as the whole read gives
// it, and the same error. ORCA's jobs come at the end of the file, since a
// compound run's normal termination, printed after its last step, dates
// every step.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/reading/read_output.h"
#include "support/corpus.h"
#include "support/reader/structure_digest.h"
#include "support/temp_folder.h"

namespace korvan {
namespace {

namespace fs = std::filesystem;

const fs::path DATA = fs::path(KORVAN_TEST_DATA_DIR);
const fs::path CORPUS = fs::path(KORVAN_CORPUS_DIR);

std::string file_text(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// A reading as one text: format, version, lines, then every job with the
// program that wrote it; or the error.
std::string outcome_text(const OutputReading& reading, const std::vector<std::shared_ptr<Estructura>>& jobs) {
  std::string text = std::string(reading.format) + " " + reading.version + "\n";
  for (const auto& job : jobs) text += job->program() + " " + job->program_version() + "\n";
  return text + testing_support::digest_of(reading.lines_read, jobs);
}

std::string whole_read(const std::string& path) {
  try {
    const OutputReading reading = read_output(path);
    return outcome_text(reading, reading.structures);
  } catch (const ReadError& error) {
    return std::string("error: ") + error.what();
  }
}

// The job-by-job read, and the jobs handed over (before an error, too).
struct JobByJob {
  std::string outcome;
  std::vector<std::shared_ptr<Estructura>> jobs;
};

JobByJob job_by_job_read(const std::string& path) {
  JobByJob read;
  try {
    const OutputReading reading =
        read_output_jobs(path, [&](std::shared_ptr<Estructura> job) { read.jobs.push_back(std::move(job)); });
    EXPECT_TRUE(reading.structures.empty());
    read.outcome = outcome_text(reading, read.jobs);
  } catch (const ReadError& error) {
    read.outcome = std::string("error: ") + error.what();
  }
  return read;
}

// 1-based number of the first line of `text` that holds `marker`.
long long line_of(const std::string& text, const std::string& marker) {
  return 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(text.find(marker)), '\n');
}

// The job-by-job read of `path`, which must give what the whole read gives.
JobByJob same_as_whole_read(const std::string& path) {
  SCOPED_TRACE(path);
  JobByJob read = job_by_job_read(path);
  EXPECT_EQ(read.outcome, whole_read(path));
  return read;
}

TEST(JobByJobRead, EveryOrcaCorpusFileGivesWhatTheWholeReadGives) {
  KORVAN_SKIP_WITHOUT_CORPUS(CORPUS / "orca");
  int files = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(CORPUS / "orca")) {
    const fs::path& path = entry.path();
    if (!entry.is_regular_file() || (path.extension() != ".out" && path.extension() != ".log")) continue;
    ++files;
    same_as_whole_read(path.string());
  }
  EXPECT_GT(files, 20);
}

// A compound run of three steps: each step ended normally when the last did,
// and each says so with the line that the end of the run printed.
TEST(JobByJobRead, ACompoundOrcaRunDatesEveryStepByItsEnd) {
  std::string text = file_text(DATA / "orca/orca_two_jobs.out");
  const std::string end = "                             ****ORCA TERMINATED NORMALLY****\n";
  const std::string step_3 =
      "                         $$$$$$$$$$$$$$$$  JOB NUMBER  3 $$$$$$$$$$$$$$\n\n"
      "FINAL SINGLE POINT ENERGY       -76.331000000000\n\n";
  ASSERT_NE(text.find(end), std::string::npos);
  text.insert(text.find(end), step_3);
  testing_support::TempFolder folder;
  const auto jobs = same_as_whole_read(folder.write("three.out", text).string()).jobs;
  ASSERT_EQ(jobs.size(), 3u);
  for (const auto& job : jobs) {
    EXPECT_TRUE(job->normalTerm.found());
    EXPECT_EQ(job->normalTerm.line_num(), line_of(text, "****ORCA TERMINATED NORMALLY****"));
    EXPECT_EQ(job->program_version(), "5.0.4");
  }
  EXPECT_EQ(std::get<std::string>(jobs[2]->scf.getValue()), "-76.331000000000");

  // Cut before its end, no step ended normally.
  const auto cut = same_as_whole_read(folder.write("cut.out", text.substr(0, text.find(end))).string()).jobs;
  ASSERT_EQ(cut.size(), 3u);
  for (const auto& job : cut) EXPECT_FALSE(job->normalTerm.found());
}

// Outputs run one after another in one file, each step with its own end:
// the last end dates every step, as in a compound run; with the last end cut
// off, the first step keeps its own and the second ended nowhere.
TEST(JobByJobRead, OrcaStepsWithTheirOwnEndsAreDatedByTheLastEnd) {
  const std::string two_jobs = file_text(DATA / "orca/orca_two_jobs.out");
  const std::string end = "                             ****ORCA TERMINATED NORMALLY****\n";
  const std::size_t step_2 = two_jobs.find("$$$$  JOB NUMBER  2");
  ASSERT_NE(step_2, std::string::npos);
  const std::size_t step_2_line = two_jobs.rfind('\n', step_2) + 1;
  const std::string own_ends = two_jobs.substr(0, step_2_line) + end + two_jobs.substr(step_2_line);
  ASSERT_EQ(line_of(own_ends, "TERMINATED"), 55);                // the first step's end
  ASSERT_EQ(own_ends.rfind(end) + end.size(), own_ends.size());  // the last line: the second step's end
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::optional<long long>> ends;
  };
  const Case cases[] = {
      {"own_ends.out", own_ends, {63, 63}},
      {"last_end_cut.out", own_ends.substr(0, own_ends.rfind(end)), {55, std::nullopt}},
  };
  testing_support::TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto jobs = same_as_whole_read(folder.write(c.name, c.text).string()).jobs;
    ASSERT_EQ(jobs.size(), c.ends.size());
    for (std::size_t job = 0; job < jobs.size(); ++job) {
      EXPECT_EQ(jobs[job]->normalTerm.found(), c.ends[job].has_value());
      if (c.ends[job]) {
        EXPECT_EQ(jobs[job]->normalTerm.line_num(), *c.ends[job]);
      }
    }
  }
}

TEST(JobByJobRead, AFailedOrcaReadHandsOverNoJobAndGivesTheWholeReadsError) {
  std::string text = file_text(DATA / "orca/orca_two_jobs.out");
  const std::string end = "                             ****ORCA TERMINATED NORMALLY****\n";
  text.insert(text.find(end), "                         $$$$$$$$$$$$$$$$  JOB NUMBER  three $$$$$$$$$$$$$$\n");
  testing_support::TempFolder folder;
  const JobByJob parts = same_as_whole_read(folder.write("broken.out", text).string());
  EXPECT_EQ(parts.outcome, "error: broken.out: line " + std::to_string(line_of(text, "JOB NUMBER  three")) +
                               ": \"JOB NUMBER\" line holds no whole number");
  EXPECT_TRUE(parts.jobs.empty());
}

// The version line lies past the bytes that choose the reader: the jobs
// still carry it, as in the whole read.
TEST(JobByJobRead, AnOrcaVersionPrintedPastTheHeadStampsEveryJob) {
  std::string text = file_text(DATA / "orca/orca_two_jobs.out");
  const std::string version = "                         Program Version 5.0.4 -  RELEASE  -\n";
  std::string filler;
  while (filler.size() < 80 * 1024) filler += " an ORCA line of no interest to the reader, as in a long input\n";
  text.insert(text.find(version), filler);
  testing_support::TempFolder folder;
  const auto jobs = same_as_whole_read(folder.write("late_version.out", text).string()).jobs;
  ASSERT_EQ(jobs.size(), 2u);
  for (const auto& job : jobs) EXPECT_EQ(job->program_version(), "5.0.4");
}

// read_output_job, which run and scan read a species through: job i of every
// corpus file is job i of the whole read, the last without a number, the
// count that of the whole read, and no job past the end; the same for the
// jobs read_output_kept_jobs keeps.
TEST(OneJobRead, EachJobOfEveryCorpusFileIsTheWholeReadsJob) {
  KORVAN_SKIP_WITHOUT_CORPUS(CORPUS);
  int files = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(CORPUS)) {
    const fs::path& path = entry.path();
    if (!entry.is_regular_file() || (path.extension() != ".out" && path.extension() != ".log")) continue;
    SCOPED_TRACE(path.string());
    std::optional<OutputReading> whole;
    try {
      whole = read_output(path.string());
    } catch (const ReadError& error) {
      EXPECT_THROW(read_output_job(path.string(), std::nullopt), ReadError);
      continue;
    }
    ++files;
    const std::vector<std::shared_ptr<Estructura>>& jobs = whole->structures;
    const OneJob last = read_output_job(path.string(), std::nullopt);
    EXPECT_EQ(last.job_count, jobs.size());
    if (!jobs.empty()) {
      ASSERT_TRUE(last.job);
      EXPECT_EQ(testing_support::digest_of(0, {last.job}), testing_support::digest_of(0, {jobs.back()}));
    }
    for (std::size_t i = 0; i < jobs.size(); ++i) {
      const OneJob one = read_output_job(path.string(), i);
      ASSERT_TRUE(one.job) << i;
      EXPECT_EQ(testing_support::digest_of(0, {one.job}), testing_support::digest_of(0, {jobs[i]})) << i;
      EXPECT_EQ(one.job->program_version(), jobs[i]->program_version()) << i;
    }
    EXPECT_FALSE(read_output_job(path.string(), jobs.size()).job);

    // read_output_kept_jobs, which batch reads its files through: the first
    // job, the middle one and the last, and none past the end.
    const KeptJobs kept = read_output_kept_jobs(path.string(), {{0, jobs.size() / 2, jobs.size() + 2}, true});
    EXPECT_EQ(kept.job_count, jobs.size());
    std::set<std::size_t> expected;
    if (!jobs.empty()) expected = {0, jobs.size() / 2, jobs.size() - 1};
    ASSERT_EQ(kept.indices, std::vector<std::size_t>(expected.begin(), expected.end()));
    ASSERT_EQ(kept.jobs.size(), kept.indices.size());
    for (std::size_t k = 0; k < kept.indices.size(); ++k) {
      EXPECT_EQ(kept.position(kept.indices[k]), k);
      EXPECT_EQ(testing_support::digest_of(0, {kept.jobs[k]}), testing_support::digest_of(0, {jobs[kept.indices[k]]}))
          << kept.indices[k];
    }
    if (jobs.size() > 3) {
      EXPECT_FALSE(kept.position(1));
    }
  }
  EXPECT_GT(files, 50);
}

}  // namespace
}  // namespace korvan
