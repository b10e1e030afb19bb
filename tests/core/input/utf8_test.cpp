#include "core/input/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace korvan {
namespace {

struct Utf8Case {
  const char* what;
  std::string bytes;
  bool valid;
};

// Each sequence after every length of ASCII text and before more of it, so
// that it falls at each place of the eight-byte words the check passes over.
TEST(Utf8, ValidAndInvalidSequencesAtEveryOffsetOfTheText) {
  const Utf8Case cases[] = {
      {"two-byte", "\xC3\xA9", true},
      {"three-byte", "\xE2\x88\x86", true},
      {"four-byte", "\xF0\x9F\x99\x82", true},
      {"Latin-1 byte", "\xE9", false},
      {"lone continuation byte", "\x80", false},
      {"overlong slash", "\xC0\xAF", false},
      {"surrogate", "\xED\xA0\x80", false},
      {"above U+10FFFF", "\xF4\x90\x80\x80", false},
      {"sequence cut short", "\xE2\x82", false},
  };
  for (const Utf8Case& c : cases) {
    for (std::size_t before = 0; before < 18; ++before) {
      for (std::size_t after : {0, 1, 9}) {
        const std::string text = std::string(before, 'a') + c.bytes + std::string(after, ' ');
        // A cut sequence followed by ASCII is still cut; at the very end too.
        EXPECT_EQ(is_valid_utf8(text), c.valid) << c.what << ", " << before << " bytes before, " << after << " after";
      }
    }
  }
  EXPECT_TRUE(is_valid_utf8(""));
  EXPECT_TRUE(is_valid_utf8(std::string(100, 'x')));
}

}  // namespace
}  // namespace korvan
