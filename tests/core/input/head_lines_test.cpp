#include "core/input/head_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using korvan::head_lines;

TEST(HeadLines, EndAtEveryFormOfLineEnd) {
  struct Case {
    const char* name;
    std::string head;
    std::vector<std::string_view> lines;
  };
  const Case cases[] = {
      {"line feeds", "a\nbb\n", {"a", "bb"}},
      {"CR LF", "a\r\nbb\r\n", {"a", "bb"}},
      {"CR alone", "a\rbb\rccc", {"a", "bb", "ccc"}},
      {"mixed", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
      {"an empty line between", "a\n\nb", {"a", "", "b"}},
      {"a byte-order mark", "\xEF\xBB\xBF* O   R   C   A *\nx", {"* O   R   C   A *", "x"}},
      {"nothing", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(head_lines(c.head), c.lines);
  }
}

}  // namespace
