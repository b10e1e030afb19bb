#include "core/gaussian/log_line.h"

#include <array>

#include "core/gaussian/line_bytes_avx512.h"
#include "core/gaussian/simd_path.h"

namespace korvan {

ByteSet line_bytes(std::uint64_t gathered) {
  using namespace byte_mask_detail;
  if (!(gathered & (std::uint64_t{1} << DIGIT_BIT))) gathered |= std::uint64_t{1} << NO_DIGIT_BIT;
  return ByteSet::of_bits(gathered);
}

namespace {

// The tracked pairs by their order among the pairs, so that the pair
// tables are small: bit j of FIRST_OF[a] & SECOND_OF[b] for pair j.
struct PairTables {
  std::array<std::uint16_t, 256> first{};
  std::array<std::uint16_t, 256> second{};
  std::array<std::uint64_t, 16> bit{};  // the ByteSet bit of pair j
};

constexpr PairTables make_pair_tables() {
  using namespace byte_mask_detail;
  PairTables tables;
  std::size_t j = 0;
  for (std::size_t i = 0; i < TRACKED.size(); ++i) {
    if (TRACKED[i].size() != 2) continue;
    tables.first[static_cast<unsigned char>(TRACKED[i][0])] |= static_cast<std::uint16_t>(1u << j);
    tables.second[static_cast<unsigned char>(TRACKED[i][1])] |= static_cast<std::uint16_t>(1u << j);
    tables.bit[j++] = tracked_bit(i);
  }
  return tables;
}

constexpr std::size_t pair_count() {
  std::size_t count = 0;
  for (std::string_view item : byte_mask_detail::TRACKED) count += item.size() == 2;
  return count;
}
static_assert(pair_count() <= 16, "the pair tables hold sixteen pairs");

constexpr PairTables PAIRS = make_pair_tables();

std::uint64_t pair_set(unsigned found) {
  std::uint64_t bits = 0;
  for (; found != 0; found &= found - 1) bits |= PAIRS.bit[static_cast<std::size_t>(__builtin_ctz(found))];
  return bits;
}

}  // namespace

ByteSet line_bytes(std::string_view text) {
#ifdef KORVAN_LINE_BYTES_AVX512
  if (simd_path() == SimdPath::Avx512) return line_bytes(gather_line_bytes_avx512(text));
#endif
  // Eight bytes a round into independent accumulators: one table look-up per
  // byte and no chain of dependent stores; the pairs by two smaller look-ups
  // per byte. The last bytes go through the same round from a copy padded
  // with blanks, which have no bit and end no pair.
  const auto& bits = byte_mask_detail::BITS;
  const auto& first = PAIRS.first;
  const auto& second = PAIRS.second;
  std::uint64_t a = 0, b = 0, c = 0, d = 0, dash_word = 0;
  unsigned pairs = 0;
  auto round = [&](const unsigned char* p, unsigned next) {
    a |= bits[p[0]] | bits[p[4]];
    b |= bits[p[1]] | bits[p[5]];
    c |= bits[p[2]] | bits[p[6]];
    d |= bits[p[3]] | bits[p[7]];
    pairs |= ((first[p[0]] & second[p[1]]) | (first[p[1]] & second[p[2]])) |
             ((first[p[2]] & second[p[3]]) | (first[p[3]] & second[p[4]])) |
             ((first[p[4]] & second[p[5]]) | (first[p[5]] & second[p[6]])) |
             ((first[p[6]] & second[p[7]]) | (first[p[7]] & second[next]));
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    if (word == byte_mask_detail::EIGHT_DASHES) dash_word = byte_mask_detail::DASH_WORD;
  };
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  for (; end - p > 8; p += 8) round(p, p[8]);
  if (p < end) {
    unsigned char last[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    std::memcpy(last, p, static_cast<std::size_t>(end - p));
    round(last, ' ');
  }
  return line_bytes(a | b | c | d | dash_word | pair_set(pairs));
}

}  // namespace korvan
