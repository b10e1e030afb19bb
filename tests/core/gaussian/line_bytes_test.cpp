// The byte set of a line on every path against a plain restatement of its
// rule: each tracked byte, pair and triple at every place of lines that
// cross the 32- and 64-byte pieces of the vector paths, the dash words, the
// bytes above 0x7F and random lines.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/gaussian/log_line.h"
#include "core/gaussian/simd_path.h"

namespace korvan {
namespace {

namespace detail = byte_mask_detail;

std::uint64_t bit(int at) { return std::uint64_t{1} << at; }

// The rule, restated from the tracked texts: a bit per tracked text (a byte,
// a pair or a triple) that the line holds, one for a whole word of eight dashes at a multiple of
// eight from its start, one for a digit or else one for none, and one for a
// byte above 0x7F.
std::uint64_t expected_bits(std::string_view line) {
  std::uint64_t bits = 0;
  for (std::size_t i = 0; i < detail::TRACKED.size(); ++i)
    if (line.find(detail::TRACKED[i]) != std::string_view::npos) bits |= bit(detail::FIRST_TRACKED_BIT + int(i));
  for (std::size_t word = 0; word + 8 <= line.size(); word += 8)
    if (line.substr(word, 8) == "--------") bits |= bit(detail::DASH_WORD_BIT);
  bool digit = false, non_ascii = false;
  for (char c : line) {
    digit = digit || (c >= '0' && c <= '9');
    non_ascii = non_ascii || static_cast<unsigned char>(c) >= 0x80;
  }
  bits |= digit ? bit(detail::DIGIT_BIT) : bit(detail::NO_DIGIT_BIT);
  if (non_ascii) bits |= bit(detail::NON_ASCII_BIT);
  return bits;
}

// The line lies in a longer buffer whose next bytes would complete pairs
// and triples and add bytes, so that a path that reads past the line's end
// shows it: the same bits after each tail, or none.
std::uint64_t bits_in_buffer(const std::string& line) {
  const std::uint64_t bits = line_bytes(line).bits();
  for (const char* tail : {"u-\nt:qe9\xC3--------", ":=m n\xE2", "-\n"}) {
    const std::string buffer = line + tail;
    if (line_bytes(std::string_view(buffer.data(), line.size())).bits() != bits) return ~std::uint64_t{0};
  }
  return bits;
}

class LineBytesTest : public testing::TestWithParam<SimdPath> {
 protected:
  void SetUp() override {
    if (!simd_path_available(GetParam())) GTEST_SKIP() << "this processor lacks the path";
    use_simd_path(GetParam());
  }
  void TearDown() override { use_simd_path(widest_simd_path()); }
};

INSTANTIATE_TEST_SUITE_P(Paths, LineBytesTest, testing::Values(SimdPath::Avx512, SimdPath::Avx2, SimdPath::Portable),
                         [](const testing::TestParamInfo<SimdPath>& info) {
                           return std::string(simd_path_name(info.param));
                         });

// The tracked texts, the first two bytes of each triple (which the bytes
// past the line's end must not complete), the digits and a NUL byte.
std::vector<std::string> probes() {
  std::vector<std::string> texts(detail::TRACKED.begin(), detail::TRACKED.end());
  for (std::string_view text : detail::TRACKED)
    if (text.size() == 3) texts.emplace_back(text.substr(0, 2));
  for (char digit = '0'; digit <= '9'; ++digit) texts.emplace_back(1, digit);
  texts.emplace_back(1, '\0');
  return texts;
}

// Each tracked text with the top bit set on one of its bytes: such a byte
// gives its own mark only, never the bits of the ASCII byte of its low
// seven bits, nor a pair or a triple.
std::vector<std::string> high_probes() {
  std::vector<std::string> texts;
  for (std::string_view text : detail::TRACKED)
    for (std::size_t i = 0; i < text.size(); ++i) {
      std::string high(text);
      high[i] = static_cast<char>(static_cast<unsigned char>(high[i]) | 0x80);
      texts.push_back(high);
    }
  return texts;
}

// Lines of 0 to 200 bytes cross the ends of the 32- and 64-byte pieces of
// the vector paths (31/32/33, 63/64/65, 127/128/129, ...) and the switch of
// a line's last bytes between a step and the scalar tables (16/17 past a
// piece), put pairs and triples across them and an item's last byte on the
// line's last byte ("-\n" at the end). The filler, 'x', is tracked by
// nothing; the line ends with a LF or without one. The texts with a byte
// above 0x7F go through the lines that end within two bytes of a multiple of
// 16.
TEST_P(LineBytesTest, EveryTrackedTextAtEveryPlace) {
  const std::vector<std::string> ascii = probes();
  const std::vector<std::string> high = high_probes();
  for (std::size_t size = 0; size <= 200; ++size) {
    ASSERT_EQ(bits_in_buffer(std::string(size, 'x')), expected_bits(std::string(size, 'x'))) << size;
    const bool near_a_piece_end = size % 16 <= 2 || size % 16 >= 14;
    for (const std::vector<std::string>* texts : {&ascii, &high}) {
      if (texts == &high && !near_a_piece_end) continue;
      for (const std::string& text : *texts) {
        for (std::size_t at = 0; at + text.size() <= size; ++at) {
          std::string line(size, 'x');
          line.replace(at, text.size(), text);
          if (at + text.size() < size && size % 2 == 1) line.back() = '\n';
          ASSERT_EQ(bits_in_buffer(line), expected_bits(line)) << "\"" << line << "\", " << size << " bytes";
        }
      }
    }
  }
}

// A word of eight dashes counts only at a multiple of eight from the line's
// start, and only whole: at every offset of lines up to 200 bytes.
TEST_P(LineBytesTest, DashWordsAtEveryOffset) {
  for (std::size_t size = 8; size <= 200; ++size) {
    for (std::size_t at = 0; at + 8 <= size; ++at) {
      std::string line(size, ' ');
      line.replace(at, 8, "--------");
      const std::uint64_t bits = bits_in_buffer(line);
      ASSERT_EQ(bits, expected_bits(line)) << size << " bytes, dashes at " << at;
      ASSERT_EQ((bits & bit(detail::DASH_WORD_BIT)) != 0, at % 8 == 0) << size << " bytes, dashes at " << at;
    }
  }
  // Seven dashes at the end: the partial last word never counts.
  EXPECT_EQ(bits_in_buffer(std::string(71, '-')) & bit(detail::DASH_WORD_BIT), bit(detail::DASH_WORD_BIT));
  EXPECT_EQ(bits_in_buffer(std::string(7, '-')) & bit(detail::DASH_WORD_BIT), 0u);
  EXPECT_EQ(bits_in_buffer("x" + std::string(14, '-')) & bit(detail::DASH_WORD_BIT), 0u);
}

// Seeded random lines of the bytes that matter, digits, bytes above 0x7F
// and any byte at all, up to 300 bytes.
TEST_P(LineBytesTest, RandomLines) {
  const std::string alphabet = "%cMuo-Ch:nkeqzi t\n0123456789 .=#LBZG-----agTdPprl \x80\xCD\xE5\xFF";
  std::mt19937 random(18);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> any_byte(0, 255), size(0, 300), kind(0, 7);
  for (int round = 0; round < 20000; ++round) {
    std::string line;
    for (int i = size(random); i > 0; --i)
      line += kind(random) == 0 ? static_cast<char>(any_byte(random)) : alphabet[pick(random)];
    ASSERT_EQ(bits_in_buffer(line), expected_bits(line)) << "\"" << line << "\"";
  }
}

}  // namespace
}  // namespace korvan
