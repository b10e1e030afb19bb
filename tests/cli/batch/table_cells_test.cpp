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
      {"", false},          {"no", false},       {"NO", false},
      {"False", false},     {"0", false},        {" no ", false},
      {"yes", true},        {"Yes", true},       {"TRUE", true},
      {"1", true},          {"\tyes", true},     {"y", std::nullopt},
      {"on", std::nullopt}, {"2", std::nullopt}, {"yes please", std::nullopt},
      {"01", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(read_yes_no_cell(c.cell), c.value) << '"' << c.cell << '"';
}

}  // namespace
}  // namespace korvan
