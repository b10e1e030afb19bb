#include "core/gaussian/line_bytes_avx512.h"

#ifdef KORVAN_LINE_BYTES_AVX512

#include <immintrin.h>

#include <array>
#include <bit>
#include <cstddef>

#include "core/gaussian/log_line.h"

namespace korvan {
namespace {

using byte_mask_detail::BITS;
using byte_mask_detail::ITEM_AT;

// The tables of line_bytes (log_line.h) in a packed order, each set in the
// order of its bits in the ByteSet so that one pdep per set puts it back:
// the bits that single ASCII bytes give (the tracked bytes and the digit
// mark) from bit 0 on, the pairs right after them, the triples from the next
// multiple of eight, so that a group of eight packed bits that holds
// triples holds nothing else.
constexpr std::uint64_t ascii_union(const std::array<std::uint64_t, 256>& table) {
  std::uint64_t bits = 0;
  for (std::size_t byte = 0; byte < 0x80; ++byte) bits |= table[byte];
  return bits;
}
constexpr std::uint64_t SINGLES = ascii_union(BITS);
constexpr std::uint64_t PAIRS = byte_mask_detail::ITEM_PAST_END;
constexpr std::uint64_t TRIPLES = ascii_union(ITEM_AT[0]) & ~PAIRS;
constexpr int PAIRS_AT = std::popcount(SINGLES);
constexpr int TRIPLES_AT = (PAIRS_AT + std::popcount(PAIRS) + 7) / 8 * 8;
constexpr int GROUPS = 8;  // one zmm of qwords in the reduction
static_assert(TRIPLES_AT + std::popcount(TRIPLES) <= 8 * GROUPS, "the packed bits of the vector path fill 64 bits");

// The vector path looks up ASCII bytes only (a line with a byte above 0x7F
// takes the scalar path), and the masked loads put zero bytes past the
// line's end, as the scalar gathering pads its last round with NUL bytes.
// Every bit below comes from those tables: the marks are outside them.
static_assert(((SINGLES | PAIRS | TRIPLES) &
               ((std::uint64_t{1} << byte_mask_detail::NON_ASCII_BIT) | byte_mask_detail::DASH_WORD)) == 0);
static_assert(TAKE_THE_SCALAR_PATH == std::uint64_t{1} << byte_mask_detail::NON_ASCII_BIT,
              "no gathering of an ASCII line has the mark of a byte above 0x7F");
static_assert(BITS[0] == 0 && ITEM_AT[0][0] == 0, "a NUL byte past the end starts nothing");

// pext, for the tables.
constexpr std::uint64_t packed(std::uint64_t bits, std::uint64_t mask) {
  std::uint64_t out = 0;
  for (int k = 0; mask != 0; mask &= mask - 1, ++k)
    if (bits & mask & (~mask + 1)) out |= std::uint64_t{1} << k;
  return out;
}

constexpr std::uint64_t packed_single(std::size_t byte) { return packed(BITS[byte], SINGLES); }
constexpr std::uint64_t packed_item(std::size_t place, std::size_t byte) {
  return packed(ITEM_AT[place][byte], PAIRS) << PAIRS_AT | packed(ITEM_AT[place][byte], TRIPLES) << TRIPLES_AT;
}

// What each group of eight packed bits holds, and so which look-ups it takes.
constexpr bool overlaps(int group, int from, int count) { return 8 * group < from + count && from < 8 * group + 8; }
constexpr bool has_singles(int group) { return overlaps(group, 0, PAIRS_AT); }
constexpr bool has_pairs(int group) { return overlaps(group, PAIRS_AT, std::popcount(PAIRS)); }
constexpr bool has_triples(int group) { return overlaps(group, TRIPLES_AT, std::popcount(TRIPLES)); }

using Table = std::array<std::uint8_t, 128>;

struct Tables {
  alignas(64) std::array<Table, GROUPS> single;
  alignas(64) std::array<std::array<Table, GROUPS>, 3> item;  // by place in the item
};

constexpr Tables make_tables() {
  Tables tables{};
  for (int g = 0; g < GROUPS; ++g)
    for (std::size_t byte = 0; byte < 0x80; ++byte) {
      tables.single[g][byte] = static_cast<std::uint8_t>(packed_single(byte) >> (8 * g));
      for (std::size_t place = 0; place < 3; ++place)
        tables.item[place][g][byte] = static_cast<std::uint8_t>(packed_item(place, byte) >> (8 * g));
    }
  return tables;
}

constexpr Tables TABLES = make_tables();

}  // namespace

#ifdef __clang__
#pragma clang attribute push(__attribute__((target("avx512f,avx512bw,avx512vl,avx512vbmi,bmi,bmi2,gfni"))), \
                             apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx512f,avx512bw,avx512vl,avx512vbmi,bmi,bmi2,gfni")
#endif

namespace {

// A 128-entry table as two registers, for vpermi2b (which reads seven bits
// of each byte).
struct Lookup {
  explicit Lookup(const Table& table)
      : low(_mm512_load_si512(table.data())), high(_mm512_load_si512(table.data() + 64)) {}
  __m512i operator()(__m512i bytes) const { return _mm512_permutex2var_epi8(low, bytes, high); }
  __m512i low, high;
};

// The bytes of a piece at offsets 0, 1 and 2 from its start, zero past the
// line's end.
struct Piece {
  __m512i at[3];
};

// One group's packed bits of each byte of a piece (the conditions hold for
// a constant group once the loop over the groups is unrolled).
inline __m512i group_bits(int group, const Piece& piece) {
  __m512i bits = _mm512_setzero_si512();
  if (has_singles(group)) bits = Lookup(TABLES.single[group])(piece.at[0]);
  if (has_pairs(group) || has_triples(group)) {
    __m512i items =
        _mm512_and_si512(Lookup(TABLES.item[0][group])(piece.at[0]), Lookup(TABLES.item[1][group])(piece.at[1]));
    if (has_triples(group)) items = _mm512_and_si512(items, Lookup(TABLES.item[2][group])(piece.at[2]));
    bits = _mm512_or_si512(bits, items);
  }
  return bits;
}

// Every qword of vshufi64x2, vpunpck[lh]qdq: GCC 12 warns of the undefined
// merge source of the unmasked intrinsics.
template <int Lanes>
inline __m512i shuffle_lanes(__m512i a, __m512i b) {
  return _mm512_maskz_shuffle_i64x2(0xFF, a, b, Lanes);
}
inline __m512i low_qwords(__m512i a, __m512i b) { return _mm512_maskz_unpacklo_epi64(0xFF, a, b); }
inline __m512i high_qwords(__m512i a, __m512i b) { return _mm512_maskz_unpackhi_epi64(0xFF, a, b); }

// Folds two vectors of 64 bytes into one, the OR of each one's halves side
// by side: 256 bits of a, then 256 of b.
inline __m512i fold_halves(__m512i a, __m512i b) {
  return _mm512_or_si512(shuffle_lanes<_MM_SHUFFLE(1, 0, 1, 0)>(a, b), shuffle_lanes<_MM_SHUFFLE(3, 2, 3, 2)>(a, b));
}

// The same for two vectors of two 256-bit parts: 128 bits of each part.
inline __m512i fold_quarters(__m512i a, __m512i b) {
  return _mm512_or_si512(shuffle_lanes<_MM_SHUFFLE(2, 0, 2, 0)>(a, b), shuffle_lanes<_MM_SHUFFLE(3, 1, 3, 1)>(a, b));
}

// Group g's 64 bytes to byte g of OR. Two folds leave the groups in 128-bit
// lanes, the unpacks one per qword in the order 0..7 (hence the order of the
// arguments), and vgf2p8affineqb with the qword as the matrix and 1 << j in
// byte j puts bit j of the qword's bytes into byte j.
inline std::uint64_t or_of_each_group(__m512i g0, __m512i g1, __m512i g2, __m512i g3, __m512i g4, __m512i g5,
                                      __m512i g6, __m512i g7) {
  const __m512i lanes_a = fold_quarters(fold_halves(g0, g2), fold_halves(g4, g6));
  const __m512i lanes_b = fold_quarters(fold_halves(g1, g3), fold_halves(g5, g7));
  const __m512i groups = _mm512_or_si512(low_qwords(lanes_a, lanes_b), high_qwords(lanes_a, lanes_b));
  const __m512i columns = _mm512_gf2p8affine_epi64_epi8(_mm512_set1_epi64(0x8040201008040201LL), groups, 0);
  return _mm512_test_epi8_mask(columns, columns);
}

inline __mmask64 first_bytes(std::size_t count) {
  return count >= 64 ? ~__mmask64{0} : _bzhi_u64(~std::uint64_t{0}, static_cast<unsigned>(count));
}

}  // namespace

std::uint64_t gather_line_bytes_avx512(std::string_view text) {
  const std::size_t size = text.size();
  const char* data = text.data();
  const __m512i zero = _mm512_setzero_si512();
  __m512i found[GROUPS] = {zero, zero, zero, zero, zero, zero, zero, zero};
  __mmask64 non_ascii = 0;
  __mmask8 dash_words = 0;
  for (std::size_t at = 0; at < size; at += 64) {
    const std::size_t left = size - at;
    Piece piece;
    piece.at[0] = _mm512_maskz_loadu_epi8(first_bytes(left), data + at);
    piece.at[1] = _mm512_maskz_loadu_epi8(first_bytes(left - 1), data + at + 1);
    piece.at[2] = _mm512_maskz_loadu_epi8(first_bytes(left >= 2 ? left - 2 : 0), data + at + 2);
    non_ascii |= _mm512_movepi8_mask(piece.at[0]);
    for (int g = 0; g < GROUPS; ++g) found[g] = _mm512_or_si512(found[g], group_bits(g, piece));
    dash_words |=
        _mm512_cmpeq_epi64_mask(piece.at[0], _mm512_set1_epi64(static_cast<long long>(byte_mask_detail::EIGHT_DASHES)));
  }
  if (non_ascii) return TAKE_THE_SCALAR_PATH;
  const std::uint64_t packed_bits =
      or_of_each_group(found[0], found[1], found[2], found[3], found[4], found[5], found[6], found[7]);
  std::uint64_t gathered = _pdep_u64(packed_bits, SINGLES) | _pdep_u64(packed_bits >> PAIRS_AT, PAIRS) |
                           _pdep_u64(packed_bits >> TRIPLES_AT, TRIPLES);
  if (dash_words) gathered |= byte_mask_detail::DASH_WORD;
  return gathered;
}

#ifdef __clang__
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

}  // namespace korvan

#endif
