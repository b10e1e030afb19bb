#include "core/input/line_splitter.h"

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

// The lines that a filter lets through, and the count of those passed over
// on the way, at block sizes that put line ends, CR LF pairs and lone CRs
// at the end of a block and lines longer than a block across several. The
// expected lines and counts come from a plain cut of the text.
TEST(LineSplitter, LinesThroughAFilterAcrossBlockEnds) {
  // A pair that the text never holds: the reader's filters test pairs, which
  // read the byte after a chunk, and only where the block holds it.
  const LineFilter filter("z", "", false, false, "Gq");
  std::string lines_text;
  std::vector<std::string> lines;  // each line as the splitter hands it out
  const char* ends[] = {"\r\n", "\n", "\r"};
  for (std::size_t i = 0; i < 400; ++i) {
    std::string line = std::string(i % 67 + 1, '7');  // not empty: a lone CR and a LF would make a CR LF
    if (i % 5 == 0) line += " z";
    if (i % 97 == 3) line = std::string(300, '8') + "z";  // longer than the small blocks
    lines_text += line + ends[i % 3 == 2 ? 2 : i % 2];
    lines.push_back(line + "\n");
  }
  const std::string last = "9 z";  // no end
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
  };
  std::vector<std::string> all = lines;
  all.push_back(last);
  const Case cases[] = {
      {"every kind of line end", lines_text + last, all},
      {"CR LF alone", "1\r\n2 z\r\n\r\n3\r\n", {"1\n", "2 z\n", "\n", "3\n"}},
      {"lone CRs alone", "1\r2 z\r\r3\r", {"1\n", "2 z\n", "\n", "3\n"}},
      {"empty input", "", {}},
  };
  for (const Case& c : cases)
    for (std::size_t block : {1, 2, 3, 7, 63, 64, 65, 127, 128, 129, 1 << 16}) {
      std::string_view rest = c.text;
      LineSplitter splitter(text_source(rest), block);
      std::vector<std::string> found;
      std::vector<long long> indices;  // of the found lines among all lines
      long long passed_over = 0;
      std::string_view line;
      while (splitter.next(line, filter, passed_over)) {
        indices.push_back(passed_over + static_cast<long long>(found.size()));
        found.emplace_back(line);
      }
      std::vector<std::string> expected;
      std::vector<long long> expected_indices;
      for (std::size_t i = 0; i < c.lines.size(); ++i)
        if (c.lines[i].find('z') != std::string::npos) {
          expected.push_back(c.lines[i]);
          expected_indices.push_back(static_cast<long long>(i));
        }
      EXPECT_EQ(found, expected) << c.name << ", blocks of " << block;
      EXPECT_EQ(indices, expected_indices) << c.name << ", blocks of " << block;
      EXPECT_EQ(passed_over + static_cast<long long>(found.size()), static_cast<long long>(c.lines.size()))
          << c.name << ", blocks of " << block;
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
