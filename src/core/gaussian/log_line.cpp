#include "core/gaussian/log_line.h"

#include <bit>

namespace korvan {
namespace {

constexpr std::uint64_t DASH_PAIR = std::uint64_t{1} << byte_mask_detail::DASH_PAIR_BIT;
constexpr std::uint64_t DASH = byte_mask_detail::BITS['-'];

// True when the text holds two dashes in a row; eight bytes at a time, with
// 0x80 marking each dash of a word.
bool has_dash_pair(std::string_view text) {
  constexpr std::uint64_t LOW7 = 0x7F7F7F7F7F7F7F7FULL;
  constexpr std::uint64_t DASHES = 0x2D2D2D2D2D2D2D2DULL;
  constexpr bool little = std::endian::native == std::endian::little;
  const char* p = text.data();
  const char* end = p + text.size();
  std::uint64_t carry = 0;  // the mark of the last byte of the previous word
  for (; end - p >= 8; p += 8) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    const std::uint64_t x = word ^ DASHES;
    const std::uint64_t marks = ~(((x & LOW7) + LOW7) | x | LOW7);
    const std::uint64_t previous = little ? (marks << 8) | carry : (marks >> 8) | carry;
    if (marks & previous) return true;
    carry = little ? marks >> 56 : marks << 56;
  }
  bool dash_before = carry != 0;
  for (; p < end; ++p) {
    const bool dash = *p == '-';
    if (dash && dash_before) return true;
    dash_before = dash;
  }
  return false;
}

}  // namespace

ByteSet line_bytes(std::string_view text, std::uint64_t gathered) {
  if ((gathered & DASH) && has_dash_pair(text)) gathered |= DASH_PAIR;
  return ByteSet::of_bits(gathered);
}

ByteSet line_bytes(std::string_view text) {
  // Eight bytes a round into independent accumulators: one table look-up per
  // byte and no chain of dependent stores. The last bytes go through the same
  // round from a copy padded with a byte that has no bit.
  const auto& bits = byte_mask_detail::BITS;
  std::uint64_t a = 0, b = 0, c = 0, d = 0;
  auto round = [&](const unsigned char* p) {
    a |= bits[p[0]] | bits[p[4]];
    b |= bits[p[1]] | bits[p[5]];
    c |= bits[p[2]] | bits[p[6]];
    d |= bits[p[3]] | bits[p[7]];
  };
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  for (; end - p >= 8; p += 8) round(p);
  if (p < end) {
    unsigned char last[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    std::memcpy(last, p, static_cast<std::size_t>(end - p));
    round(last);
  }
  return line_bytes(text, a | b | c | d);
}

}  // namespace korvan
