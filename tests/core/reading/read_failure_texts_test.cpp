// The window's texts for reads that fail where no reader speaks: no thread
// for the read, or a failure that is no standard exception.
#include "core/reading/read_failure_texts.h"

#include <gtest/gtest.h>

namespace korvan {
namespace {

TEST(ReadFailureTexts, NoThreadForTheReadNamesTheFileAndTheSystemsReason) {
  // EAGAIN, as std::thread reports a process limit.
  EXPECT_EQ(reading_not_started_text("ts.log", "Resource temporarily unavailable"),
            "ts.log: cannot start reading: Resource temporarily unavailable");
  EXPECT_EQ(reading_not_started_text("caf\xc3\xa9 1.out", "Operation not permitted"),
            "caf\xc3\xa9 1.out: cannot start reading: Operation not permitted");
}

TEST(ReadFailureTexts, AnUnknownFailureNamesThePath) {
  EXPECT_EQ(unreadable_file_text("/home/a/runs/ts.log"), "/home/a/runs/ts.log: the file could not be read");
}

}  // namespace
}  // namespace korvan
