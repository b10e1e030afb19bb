#include "core/report/terminal_text.h"

#include <gtest/gtest.h>

#include <string>

namespace korvan {
namespace {

struct Case {
  const char* name;
  std::string in;
  std::string utf8;      // valid_utf8_text
  std::string terminal;  // terminal_text
};

const std::string R = "\xEF\xBF\xBD";  // U+FFFD

TEST(TerminalText, ReplacesWhatIsNotUtf8AndControlsMeantForATerminal) {
  const Case cases[] = {
      {"plain text", "ts.log: line 3", "ts.log: line 3", "ts.log: line 3"},
      {"valid UTF-8 of every length", "caf\xC3\xA9 \xE2\x84\xAB \xF0\x9F\x98\x80",
       "caf\xC3\xA9 \xE2\x84\xAB \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE2\x84\xAB \xF0\x9F\x98\x80"},
      {"a Latin-1 name", "caf\xE9.log", "caf" + R + ".log", "caf" + R + ".log"},
      {"a sequence cut short, then ASCII", "a\xE2\x84z", "a" + R + R + "z", "a" + R + R + "z"},
      {"overlong, surrogate, above U+10FFFF", "\xC0\xAF\xED\xA0\x80\xF4\x90\x80\x80", R + R + R + R + R + R + R + R + R,
       R + R + R + R + R + R + R + R + R},
      {"TAB and line ends are kept", "a\tb\nc\r\n", "a\tb\nc\r\n", "a\tb\nc\r\n"},
      {"an escape sequence and a bell", "\x1b[31mred\x07", "\x1b[31mred\x07", R + "[31mred" + R},
      {"NUL and DEL", std::string("a\0b\x7f", 4), std::string("a\0b\x7f", 4), "a" + R + "b" + R},
      {"C1 controls (U+009B is a one-byte CSI)",
       "\xC2\x9B"
       "2J\xC2\xA0",
       "\xC2\x9B"
       "2J\xC2\xA0",
       R + "2J\xC2\xA0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(valid_utf8_text(c.in), c.utf8);
    EXPECT_EQ(terminal_text(c.in), c.terminal);
  }
}

}  // namespace
}  // namespace korvan
