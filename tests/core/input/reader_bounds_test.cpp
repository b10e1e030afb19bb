// The reader's bounds on what it keeps (core/input/reader_bounds.h), and
// the job-by-job read that hands each job over instead of keeping it.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/gaussian/read_log_gaussian.h"
#include "support/reader/structure_digest.h"

namespace korvan {
namespace {

LineSplitter::ReadBlock source_of(const std::string& text) {
  return [text, at = std::size_t{0}](char* buffer, std::size_t capacity) mutable {
    const std::size_t count = std::min(capacity, text.size() - at);
    std::memcpy(buffer, text.data() + at, count);
    at += count;
    return count;
  };
}

// Reads job by job; gives the number of jobs handed over, or rethrows.
std::size_t jobs_handed_over(const std::string& text, std::vector<std::shared_ptr<Estructura>>* kept = nullptr) {
  std::size_t count = 0;
  read_log_gaussian reader("bounds.log", source_of(text), [&](std::shared_ptr<Estructura> job) {
    ++count;
    if (kept) kept->push_back(std::move(job));
  });
  EXPECT_TRUE(reader.Estructuras.empty());
  return count;
}

TEST(ReaderBounds, AHundredThousandJobsAreReadAndOneMoreFailsTheRead) {
  std::string text;
  for (int i = 0; i < 100000; ++i) text += " Initial command:\n";
  EXPECT_EQ(jobs_handed_over(text), 100000u);
  text += " %chk=x.chk\n Initial command:\n";
  try {
    jobs_handed_over(text);
    ADD_FAILURE() << "job 100,001 was read";
  } catch (const ReadError& error) {
    EXPECT_STREQ(error.what(), "bounds.log: line 100002: more than 100,000 jobs: not a Gaussian output");
  }
}

// One job with a population analysis of 5 lines of 5 eigenvalues, repeated:
// a million are kept, one more fails at the line that brings it.
TEST(ReaderBounds, AMillionOrbitalEigenvaluesAreKeptAndOneMoreFailsTheRead) {
  std::string text = " Initial command:\n     Population analysis using the SCF density.\n";
  const std::string five = " Alpha  occ. eigenvalues --  -1.00001  -1.00002  -1.00003  -1.00004  -1.00005\n";
  for (int i = 0; i < 200000; ++i) text += five;
  std::vector<std::shared_ptr<Estructura>> jobs;
  ASSERT_EQ(jobs_handed_over(text, &jobs), 1u);
  EXPECT_EQ(jobs[0]->listaOrbitales.OrbitalactualUltimo()->A.size(), 1000000u);
  text += " Beta  occ. eigenvalues --  -2.5\n";
  try {
    jobs_handed_over(text);
    ADD_FAILURE() << "eigenvalue 1,000,001 was kept";
  } catch (const ReadError& error) {
    EXPECT_STREQ(error.what(),
                 "bounds.log: line 200003: more than 1,000,000 orbital eigenvalues in one job: not a Gaussian output");
  }
}

// The jobs handed over are those the whole read keeps, in order; a read that
// fails hands over the jobs before the failing one and then throws.
TEST(ReaderBounds, JobByJobGivesTheJobsOfTheWholeRead) {
  const std::string text =
      " Initial command:\n %chk=a.chk\n SCF Done:  E(RB3LYP) =  -76.4 A.U.\n"
      " Entering Link 1 = l1.exe PID= 7.\n Entering Link 1 = l1.exe PID= 8.\n Temperature   298.150 Kelvin.\n"
      " Initial command:\n Normal termination of Gaussian 16\n";
  std::vector<std::shared_ptr<Estructura>> jobs;
  ASSERT_EQ(jobs_handed_over(text, &jobs), 3u);
  EXPECT_EQ(testing_support::digest_of(8, jobs), testing_support::digest_of_text("bounds.log", text));
  std::size_t before_failure = 0;
  EXPECT_THROW(read_log_gaussian("bounds.log", source_of(text + " Temperature \n"),
                                 [&](std::shared_ptr<Estructura>) { ++before_failure; }),
               ReadError);
  EXPECT_EQ(before_failure, 2u);
}

}  // namespace
}  // namespace korvan
