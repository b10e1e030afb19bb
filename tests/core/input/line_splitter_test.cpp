#include "core/input/line_splitter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace korvan {
namespace {

// A source that hands out `rest` and shortens it, as a file read would.
auto text_source(std::string_view& rest) {
  return [&rest](char* buffer, std::size_t capacity) {
    const std::size_t count = std::min(capacity, rest.size());
    std::memcpy(buffer, rest.data(), count);
    rest.remove_prefix(count);
    return count;
  };
}

std::vector<std::string> cut(const std::string& text, std::size_t block_size) {
  std::string_view rest = text;
  LineSplitter splitter(text_source(rest), block_size);
  std::vector<std::string> lines;
  std::string_view line;
  while (splitter.next(line)) lines.emplace_back(line);
  return lines;
}

struct SplitCase {
  const char* name;
  std::string text;
  std::vector<std::string> lines;
};

TEST(LineSplitter, EachLineEndGivesOneLineWithOneLineFeed) {
  const SplitCase cases[] = {
      {"empty input", "", {}},
      {"LF", "a\nbb\n", {"a\n", "bb\n"}},
      {"CR LF", "a\r\nbb\r\n", {"a\n", "bb\n"}},
      {"lone CR", "a\rbb\r", {"a\n", "bb\n"}},
      {"no end on the last line: cut, not handed out", "a\nlast", {"a\n"}},
      {"a cut line alone", "Free Energies= -590.14", {}},
      {"empty lines of each kind", "\n\r\n\r\r\n", {"\n", "\n", "\n", "\n"}},
      {"CR CR LF is two lines", "x\r\r\ny\n", {"x\n", "\n", "y\n"}},
      {"LF CR is two line ends", "x\n\ry\n", {"x\n", "\n", "y\n"}},
      {"LF lines before and after a CR line",
       "aaaa\nbb\ncc\rdd\nee\r\nf\n",
       {"aaaa\n", "bb\n", "cc\n", "dd\n", "ee\n", "f\n"}},
      {"blanks kept", "  lead and trail  \r\n", {"  lead and trail  \n"}},
      {"a long line of text and dashes",
       std::string(100, '-') + " Sum of electronic and thermal Free Energies=  -1.5\r\n--\n",
       {std::string(100, '-') + " Sum of electronic and thermal Free Energies=  -1.5\n", "--\n"}},
      {"bytes above 0x7F", "caf\xc3\xa9\r\n\xff\n", {"caf\xc3\xa9\n", "\xff\n"}},
  };
  for (const SplitCase& c : cases) {
    for (std::size_t block : {1, 2, 3, 7, 8, 9, 16, 1 << 16}) {
      EXPECT_EQ(cut(c.text, block), c.lines) << c.name << ", blocks of " << block;
    }
  }
}

TEST(LineSplitter, ALineOverTheLimitIsRefused) {
  std::string_view rest = "short\n0123456789\n";
  LineSplitter splitter(text_source(rest), 4, 9);
  std::string_view line;
  ASSERT_TRUE(splitter.next(line));
  EXPECT_EQ(line, "short\n");
  EXPECT_THROW(splitter.next(line), LineTooLong);
}

}  // namespace
}  // namespace korvan
