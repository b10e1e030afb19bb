// What a job costs the heap: a job keeps only what it found, so one that
// finds nothing is a single allocation (the job itself), however many of its
// lines reach an attribute, and each value found adds one.
//
// These tests pin the implementation, not what a user sees: a change to how
// a job holds its values may change the counts and update them (CTest label
// "implementation"; the memory a user meets is measured in bench/).

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/gaussian/read_log_gaussian.h"
#include "support/allocation_budget.h"
#include "support/gaussian_text.h"

namespace korvan {
namespace {

using testing_support::AllocationCount;
using testing_support::log_text;

LineSplitter::ReadBlock source_of(const std::string& text) {
  return [&text, at = std::size_t{0}](char* buffer, std::size_t capacity) mutable {
    const std::size_t count = std::min(capacity, text.size() - at);
    std::memcpy(buffer, text.data() + at, count);
    at += count;
    return count;
  };
}

// The allocations of a job-by-job read of `text` whose jobs are dropped as
// they come.
long long allocations_of_read(const std::string& text) {
  AllocationCount count;
  read_log_gaussian reader("jobs.log", source_of(text), [](std::shared_ptr<Estructura>) {});
  return AllocationCount::allocations();
}

std::string repeated(const std::string& job, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += job;
  return text;
}

// Lines that reach attributes and change what they wait for, yet give none
// a value: a route frame without its line, a charge without a multiplicity,
// one imaginary frequency without its frequency line, an eigenvalue line
// without a population analysis.
const std::string NOTHING_FOUND = log_text({" Initial command:", " ----------------------", " not a route",
                                            " ******    1 imaginary frequencies ******", " Charge only 5",
                                            " Alpha  occ. eigenvalues --   -1.0", " Leave Link  202"});

TEST(JobAllocations, AJobThatFindsNothingAllocatesOnlyItself) {
  for (const std::string& job : {std::string(" Initial command:\n"), NOTHING_FOUND}) {
    const long long fewer = allocations_of_read(repeated(job, 100));
    const long long more = allocations_of_read(repeated(job, 300));
    EXPECT_EQ(more - fewer, 200) << "200 more jobs of\n" << job;
  }
}

// A job's cost is what a second job of the same lines adds to the read: the
// reader's own state, made once per read, is paid by the first.
long long allocations_of_one_more(const std::string& job) {
  return allocations_of_read(repeated(job, 2)) - allocations_of_read(job);
}

TEST(JobAllocations, EachValueFoundAddsOneAllocation) {
  const long long nothing = allocations_of_one_more(NOTHING_FOUND);
  const std::string two_values =
      NOTHING_FOUND + log_text({" Temperature   298.150 Kelvin.  Pressure   1.00000 Atm.",
                                " Normal termination of Gaussian 16 at Mon Jan  1 00:00:00 2024."});
  EXPECT_EQ(nothing, 1);
  EXPECT_EQ(allocations_of_one_more(two_values) - nothing, 2);
}

// The shape of a million job openers, up to the job bound, read whole (as
// `run`, the window and `batch` read a file): the jobs and the list that
// holds them, about 230 bytes a job (3.5 KB and two allocations each before
// jobs were kept compact).
TEST(JobAllocations, AHundredThousandEmptyJobsHoldLittleMemory) {
  const std::string text = repeated(" Initial command:\n", 100000);
  AllocationCount count;
  read_log_gaussian reader = read_log_gaussian::from_text("openers.log", text);
  ASSERT_EQ(reader.Estructuras.size(), 100000u);
  EXPECT_LE(AllocationCount::allocations(), 100000 + 64);
  EXPECT_LE(AllocationCount::bytes_held() / 100000, 400) << AllocationCount::bytes_held() << " bytes held";
}

}  // namespace
}  // namespace korvan
