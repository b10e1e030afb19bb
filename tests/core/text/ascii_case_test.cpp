// ASCII case: A-Z and a-z alone, every other byte (UTF-8 included) as it is,
// whatever the locale.

#include "core/text/ascii_case.h"

#include <gtest/gtest.h>

#include <clocale>

namespace korvan {
namespace {

TEST(AsciiCase, OnlyTheAsciiLettersChangeCase) {
  std::setlocale(LC_ALL, "C.UTF-8");
  EXPECT_EQ(ascii_lowercase("XYZfile"), "xyzfile");
  EXPECT_EQ(ascii_lowercase("\xC3\x89TAPE 2 @[`{"), "\xC3\x89tape 2 @[`{");  // "ÉTAPE": É stays
  EXPECT_EQ(ascii_lower('Q'), 'q');
  EXPECT_EQ(ascii_lower('\xC9'), '\xC9');
  struct Case {
    const char* first;
    const char* second;
    bool equal;
  };
  for (const Case& c :
       {Case{"$NEW_JOB", "$new_job", true}, Case{"xyzFile", "XYZFILE", true}, Case{"Cl", "cL", true},
        Case{"xyz", "xyzfile", false}, Case{"\xC3\x89", "\xC3\xA9", false}, Case{"@", "`", false}, Case{"", "", true}})
    EXPECT_EQ(ascii_equal_ignoring_case(c.first, c.second), c.equal) << c.first << " / " << c.second;
}

}  // namespace
}  // namespace korvan
