#include "core/gaussian/line_splitter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace korvan {
namespace {

struct Cut {
  std::vector<std::string> lines;
  std::vector<std::string> plain_lines;  // the same text cut without the byte masks
  bool bytes_match = true;               // every line's gathered bytes equal those of a fresh pass
};

// A source that hands out `rest` and shortens it, as a file read would.
auto text_source(std::string_view& rest) {
  return [&rest](char* buffer, std::size_t capacity) {
    const std::size_t count = std::min(capacity, rest.size());
    std::memcpy(buffer, rest.data(), count);
    rest.remove_prefix(count);
    return count;
  };
}

Cut cut(const std::string& text, std::size_t block_size) {
  std::string_view rest = text;
  LineSplitter splitter(text_source(rest), block_size);
  Cut result;
  std::string_view line;
  ByteSet bytes;
  while (splitter.next(line, bytes)) {
    result.lines.emplace_back(line);
    if (bytes.bits() != line_bytes(line).bits()) result.bytes_match = false;
  }
  rest = text;
  LineSplitter plain(text_source(rest), block_size);
  while (plain.next(line)) result.plain_lines.emplace_back(line);
  return result;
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
      {"no end on the last line", "a\nlast", {"a\n", "last"}},
      {"empty lines of each kind", "\n\r\n\r\r\n", {"\n", "\n", "\n", "\n"}},
      {"CR CR LF is two lines", "x\r\r\ny", {"x\n", "\n", "y"}},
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
      const Cut result = cut(c.text, block);
      EXPECT_EQ(result.lines, c.lines) << c.name << ", blocks of " << block;
      EXPECT_EQ(result.plain_lines, c.lines) << c.name << ", blocks of " << block << ", without masks";
      EXPECT_TRUE(result.bytes_match) << c.name << ", blocks of " << block;
    }
  }
}

// Fifteen dashes in a row, at any offset, hold a whole eight-byte word of
// the line; minus signs do not.
TEST(LineSplitter, MarksARunOfFifteenDashesAtEveryOffset) {
  const ByteSet run(std::string(15, '-'));
  for (std::size_t at = 0; at < 20; ++at) {
    const std::string line = std::string(at, '1') + std::string(15, '-') + std::string(20, ' ') + "\n";
    for (std::size_t block : {3, 8, 1 << 16}) {
      const Cut result = cut(line, block);
      ASSERT_EQ(result.lines.size(), 1u);
      EXPECT_TRUE(result.bytes_match) << at << ", blocks of " << block;
    }
    EXPECT_TRUE(line_bytes(line).covers(run)) << at;
  }
  EXPECT_FALSE(line_bytes(" -1.0 -2.0 - - --------\n").covers(run));
  EXPECT_TRUE(line_bytes(" -1.0 -2.0 - - -\n").covers(ByteSet("-")));
}

TEST(LineSplitter, MarksALineWithoutDigits) {
  EXPECT_TRUE(line_bytes(" --------\n").covers(ByteSet::no_digit()));
  EXPECT_TRUE(line_bytes("").covers(ByteSet::no_digit()));
  EXPECT_FALSE(line_bytes(" -------- 1\n").covers(ByteSet::no_digit()));
  EXPECT_FALSE(line_bytes("9").covers(ByteSet::no_digit()));
}

// Each tracked byte and pair has its bit exactly when the line holds it, on
// random lines of the bytes and pairs of the trigger texts, and a pair
// across the eight-byte rounds of the gathering.
TEST(LineSplitter, MarksEveryTrackedByteAndPairThatTheLineHolds) {
  const std::string alphabet = "%cMuo-Ch:nkeqzi t\n0123456789 .=#";
  std::mt19937 random(5);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> size(0, 40);
  for (int round = 0; round < 2000; ++round) {
    std::string line;
    for (int i = size(random); i > 0; --i) line += alphabet[pick(random)];
    const ByteSet bytes = line_bytes(line);
    for (std::size_t i = 0; i < byte_mask_detail::TRACKED.size(); ++i) {
      const bool held = line.find(byte_mask_detail::TRACKED[i]) != std::string::npos;
      ASSERT_EQ(bytes.covers(ByteSet::of_bits(byte_mask_detail::tracked_bit(i))), held)
          << "\"" << line << "\", " << byte_mask_detail::TRACKED[i];
    }
    const bool digit = line.find_first_of("0123456789") != std::string::npos;
    ASSERT_EQ(bytes.covers(ByteSet::no_digit()), !digit) << line;
  }
  for (std::size_t at = 0; at < 20; ++at) {
    const std::string line = std::string(at, ' ') + "Mu" + std::string(20, ' ');
    EXPECT_TRUE(line_bytes(line).covers(ByteSet("Mu"))) << at;
    EXPECT_FALSE(line_bytes(std::string(at, ' ') + "M u").covers(ByteSet("Mu"))) << at;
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
