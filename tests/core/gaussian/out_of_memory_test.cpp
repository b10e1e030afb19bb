// A read that runs out of memory ends like every failed read: a ReadError
// naming the file, never an uncaught std::bad_alloc.

#include <gtest/gtest.h>

#include <string>

#include "core/gaussian/read_log_gaussian.h"
#include "support/allocation_budget.h"
#include "support/temp_folder.h"

namespace korvan {
namespace {

using testing_support::AllocationBudget;
using testing_support::TempFolder;

// 90,000 jobs of one line each: far more memory than the budget below.
std::string many_jobs() {
  std::string text;
  for (int i = 0; i < 90'000; ++i) text += " Initial command:\n";
  return text;
}

TEST(ReadOutOfMemory, IsAReadErrorNamingTheFile) {
  TempFolder folder;
  const std::string path = folder.write("ic.log", many_jobs()).string();
  const std::string text = many_jobs();
  for (const bool from_file : {true, false}) {
    SCOPED_TRACE(from_file ? "from a file" : "from text");
    try {
      const AllocationBudget budget(4 << 20, AllocationBudget::Covers::this_thread);
      if (from_file)
        read_log_gaussian reader(path);
      else
        read_log_gaussian::from_text("ic.log", text);
      ADD_FAILURE() << "the read took less memory than its budget";
    } catch (const ReadError& error) {
      EXPECT_TRUE(AllocationBudget::refused());
      EXPECT_EQ(error.file_name(), "ic.log");
      EXPECT_EQ(error.reason(), "out of memory");
      EXPECT_TRUE(error.line().has_value());
      EXPECT_EQ(std::string(error.what()).rfind("ic.log: line ", 0), 0u) << error.what();
    }
  }
  EXPECT_EQ(read_log_gaussian(path).Estructuras.size(),
            90'000u);  // with memory enough
}

}  // namespace
}  // namespace korvan
