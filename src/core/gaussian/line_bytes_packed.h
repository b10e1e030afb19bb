#pragma once
// The tables of line_bytes (log_line.h) in the packed order of the vector
// paths, each set in the order of its bits in the ByteSet so that one
// scatter per set puts it back: the bits that single ASCII bytes give (the
// tracked bytes and the digit mark) from bit 0 on, the pairs right after
// them, the triples from the next multiple of eight, so that a group of eight
// packed bits that holds triples holds nothing else.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "core/gaussian/log_line.h"

namespace korvan {

// What the vector gatherings give for a line that holds a byte above 0x7F:
// no gathering of an ASCII line has that bit.
inline constexpr std::uint64_t TAKE_THE_SCALAR_PATH = std::uint64_t{1} << byte_mask_detail::NON_ASCII_BIT;

namespace packed_line_bytes {

constexpr std::uint64_t ascii_union(const std::array<std::uint64_t, 256>& table) {
  std::uint64_t bits = 0;
  for (std::size_t byte = 0; byte < 0x80; ++byte) bits |= table[byte];
  return bits;
}
inline constexpr std::uint64_t SINGLES = ascii_union(byte_mask_detail::BITS);
inline constexpr std::uint64_t PAIRS = byte_mask_detail::ITEM_PAST_END;
inline constexpr std::uint64_t TRIPLES = ascii_union(byte_mask_detail::ITEM_AT[0]) & ~PAIRS;
inline constexpr int PAIRS_AT = std::popcount(SINGLES);
inline constexpr int TRIPLES_AT = (PAIRS_AT + std::popcount(PAIRS) + 7) / 8 * 8;
inline constexpr int GROUPS = 8;  // of eight packed bits
static_assert(TRIPLES_AT + std::popcount(TRIPLES) <= 8 * GROUPS, "the packed bits of the vector paths fill 64 bits");

// The vector paths look up ASCII bytes only (a line with a byte above 0x7F
// takes the scalar path), and they see NUL bytes past the line's end, as the
// scalar gathering pads its last round with them. Every bit below comes from
// those tables: the marks are outside them.
static_assert(((SINGLES | PAIRS | TRIPLES) & (TAKE_THE_SCALAR_PATH | byte_mask_detail::DASH_WORD)) == 0);
static_assert(byte_mask_detail::BITS[0] == 0 && byte_mask_detail::ITEM_AT[0][0] == 0,
              "a NUL byte past the end starts nothing");

// pext and pdep, for the tables.
constexpr std::uint64_t packed(std::uint64_t bits, std::uint64_t mask) {
  std::uint64_t out = 0;
  for (int k = 0; mask != 0; mask &= mask - 1, ++k)
    if (bits & mask & (~mask + 1)) out |= std::uint64_t{1} << k;
  return out;
}
constexpr std::uint64_t unpacked(std::uint64_t bits, std::uint64_t mask) {
  std::uint64_t out = 0;
  for (int k = 0; mask != 0; mask &= mask - 1, ++k)
    if ((bits >> k) & 1) out |= mask & (~mask + 1);
  return out;
}

constexpr std::uint64_t packed_single(std::size_t byte) { return packed(byte_mask_detail::BITS[byte], SINGLES); }
constexpr std::uint64_t packed_item(std::size_t place, std::size_t byte) {
  const std::uint64_t bits = byte_mask_detail::ITEM_AT[place][byte];
  return packed(bits, PAIRS) << PAIRS_AT | packed(bits, TRIPLES) << TRIPLES_AT;
}
// The ByteSet bits of packed bits.
constexpr std::uint64_t unpacked_bits(std::uint64_t bits) {
  return unpacked(bits, SINGLES) | unpacked(bits >> PAIRS_AT, PAIRS) | unpacked(bits >> TRIPLES_AT, TRIPLES);
}

// What each group of eight packed bits holds, and so which look-ups it takes.
constexpr bool overlaps(int group, int from, int count) { return 8 * group < from + count && from < 8 * group + 8; }
constexpr bool has_singles(int group) { return overlaps(group, 0, PAIRS_AT); }
constexpr bool has_pairs(int group) { return overlaps(group, PAIRS_AT, std::popcount(PAIRS)); }
constexpr bool has_triples(int group) { return overlaps(group, TRIPLES_AT, std::popcount(TRIPLES)); }

}  // namespace packed_line_bytes
}  // namespace korvan
