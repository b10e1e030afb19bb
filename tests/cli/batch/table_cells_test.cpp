#include "cli/batch/table_cells.h"

#include <gtest/gtest.h>

namespace korvan {
namespace {

TEST(TableCells, YesNoWords) {
  struct Case {
    const char* cell;
    std::optional<bool> value;
  };
  const Case cases[] = {
      {"", false},     {"no", false},  {"NO", false},   {"False", false}, {"0", false},   {" no ", false},
      {"yes", true},   {"Yes", true},  {"TRUE", true},  {"1", true},      {"\tyes", true},
      {"y", std::nullopt}, {"on", std::nullopt}, {"2", std::nullopt}, {"yes please", std::nullopt},
      {"01", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(read_yes_no_cell(c.cell), c.value) << '"' << c.cell << '"';
}

TEST(TableCells, JobNumbers) {
  struct Case {
    const char* cell;
    std::optional<long long> value;
  };
  const Case cases[] = {
      {"1", 1},  {" 2 ", 2}, {"0", 0}, {"-1", -1}, {"", std::nullopt}, {"  ", std::nullopt},
      {"1.0", std::nullopt}, {"two", std::nullopt}, {"3x", std::nullopt}, {"+2", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(read_job_cell(c.cell), c.value) << '"' << c.cell << '"';
}

}  // namespace
}  // namespace korvan
