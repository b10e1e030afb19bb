#include "core/text/trim.h"

#include <gtest/gtest.h>

#include <string>

namespace korvan {
namespace {

// Each set removes its own characters and keeps the others; inner blanks stay.
TEST(Trim, EachSetRemovesItsCharactersFromBothEndsOnly) {
  struct Case {
    std::string text;
    std::string_view blanks;                 // trim_blanks
    std::string_view spaces_and_tabs;        // trim_spaces_and_tabs
    std::string_view blanks_and_separators;  // trim_blanks_and_separators
  };
  const Case cases[] = {
      {" \t a b \t ", "a b", "a b", "a b"},
      {"\n\r\f\vx\v\f\r\n", "x", "\n\r\f\vx\v\f\r\n", "x"},
      {" yes\n", "yes", "yes\n", "yes"},
      {"\x1c title \x1f", "\x1c title \x1f", "\x1c title \x1f", "title"},
      {"", "", "", ""},
      {" \t\n ", "", "\n", ""},
      {"\xC2\xA0x", "\xC2\xA0x", "\xC2\xA0x", "\xC2\xA0x"},  // a no-break space is no ASCII blank
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(trim_blanks(c.text), c.blanks);
    EXPECT_EQ(trim_spaces_and_tabs(c.text), c.spaces_and_tabs);
    EXPECT_EQ(trim_blanks_and_separators(c.text), c.blanks_and_separators);
  }
}

}  // namespace
}  // namespace korvan
