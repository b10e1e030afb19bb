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
using byte_mask_detail::PAIR_FIRST;
using byte_mask_detail::PAIR_SECOND;

// The tables of line_bytes (log_line.h) in a packed order: the bits that
// ASCII bytes give (the tracked single bytes and the digit mark) become bits
// 0..47 of the gathering, the tracked pairs bits 48..63, each set in the
// order of its bits in the ByteSet, so that one pdep per set puts them back.
constexpr std::uint64_t ascii_union(const std::array<std::uint64_t, 256>& table) {
  std::uint64_t bits = 0;
  for (std::size_t byte = 0; byte < 0x80; ++byte) bits |= table[byte];
  return bits;
}
constexpr std::uint64_t SINGLES = ascii_union(BITS);
constexpr std::uint64_t PAIRS = ascii_union(PAIR_FIRST);
constexpr int SINGLE_GROUPS = 6;
constexpr int PAIR_GROUPS = 2;
static_assert(std::popcount(SINGLES) <= 8 * SINGLE_GROUPS && std::popcount(PAIRS) <= 8 * PAIR_GROUPS);
static_assert(ascii_union(PAIR_SECOND) == PAIRS);

// What the look-ups leave out must give nothing else: a byte above 0x7F
// gives its mark alone and starts or ends no pair, and the zero bytes that
// the masked loads put past the line's end give no more than the blank that
// the scalar gathering puts there.
constexpr bool outside_the_tables_as_assumed() {
  using byte_mask_detail::NON_ASCII_BIT;
  for (std::size_t byte = 0x80; byte < 256; ++byte)
    if (BITS[byte] != std::uint64_t{1} << NON_ASCII_BIT || PAIR_FIRST[byte] != 0 || PAIR_SECOND[byte] != 0)
      return false;
  if (BITS[0] != 0 || PAIR_FIRST[0] != 0 || PAIR_SECOND[0] != 0) return false;
  return BITS[' '] == 0 && PAIR_SECOND[' '] == 0;
}
static_assert(outside_the_tables_as_assumed());
static_assert(((SINGLES | PAIRS) & (std::uint64_t{1} << byte_mask_detail::NON_ASCII_BIT)) == 0);
static_assert(((SINGLES | PAIRS) & byte_mask_detail::DASH_WORD) == 0);

// pext, for the tables.
constexpr std::uint64_t packed(std::uint64_t bits, std::uint64_t mask) {
  std::uint64_t out = 0;
  for (int k = 0; mask != 0; mask &= mask - 1, ++k)
    if (bits & mask & (~mask + 1)) out |= std::uint64_t{1} << k;
  return out;
}

using Table = std::array<std::uint8_t, 128>;

// Byte `group` of the packed bits of each ASCII byte.
constexpr Table group_table(const std::array<std::uint64_t, 256>& table, std::uint64_t set, int group) {
  Table bytes{};
  for (std::size_t byte = 0; byte < 0x80; ++byte)
    bytes[byte] = static_cast<std::uint8_t>(packed(table[byte], set) >> (8 * group));
  return bytes;
}

struct Tables {
  alignas(64) std::array<Table, SINGLE_GROUPS> single;
  alignas(64) std::array<Table, PAIR_GROUPS> first;
  alignas(64) std::array<Table, PAIR_GROUPS> second;
};

constexpr Tables make_tables() {
  Tables tables{};
  for (int g = 0; g < SINGLE_GROUPS; ++g) tables.single[g] = group_table(BITS, SINGLES, g);
  for (int g = 0; g < PAIR_GROUPS; ++g) {
    tables.first[g] = group_table(PAIR_FIRST, PAIRS, g);
    tables.second[g] = group_table(PAIR_SECOND, PAIRS, g);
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

// A 128-entry table as two registers, for vpermi2b.
struct Lookup {
  explicit Lookup(const Table& table)
      : low(_mm512_load_si512(table.data())), high(_mm512_load_si512(table.data() + 64)) {}
  // The entries of the bytes in `ascii`, 0 elsewhere (vpermi2b reads seven
  // bits of each byte).
  __m512i operator()(__mmask64 ascii, __m512i bytes) const {
    return _mm512_maskz_permutex2var_epi8(ascii, low, bytes, high);
  }
  __m512i low, high;
};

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

}  // namespace

std::uint64_t gather_line_bytes_avx512(std::string_view text) {
  const std::size_t size = text.size();
  if (size == 0) return 0;
  const char* data = text.data();
  const Lookup single[SINGLE_GROUPS] = {Lookup(TABLES.single[0]), Lookup(TABLES.single[1]), Lookup(TABLES.single[2]),
                                        Lookup(TABLES.single[3]), Lookup(TABLES.single[4]), Lookup(TABLES.single[5])};
  const Lookup first[PAIR_GROUPS] = {Lookup(TABLES.first[0]), Lookup(TABLES.first[1])};
  const Lookup second[PAIR_GROUPS] = {Lookup(TABLES.second[0]), Lookup(TABLES.second[1])};
  const __m512i eight_dashes = _mm512_set1_epi64(static_cast<long long>(byte_mask_detail::EIGHT_DASHES));

  // Per 64-byte piece from the line's start: the piece and the piece one
  // byte on (the second bytes of its pairs), both 0 past the line's end.
  __m512i found[SINGLE_GROUPS + PAIR_GROUPS];
  for (__m512i& group : found) group = _mm512_setzero_si512();
  __mmask64 non_ascii = 0;
  __mmask8 dash_words = 0;
  for (std::size_t at = 0; at < size; at += 64) {
    const std::size_t left = size - at;
    const __mmask64 in = left >= 64 ? ~__mmask64{0} : _bzhi_u64(~std::uint64_t{0}, static_cast<unsigned>(left));
    const __mmask64 next_in = left > 64 ? ~__mmask64{0} : in >> 1;
    const __m512i bytes = _mm512_maskz_loadu_epi8(in, data + at);
    const __m512i next = _mm512_maskz_loadu_epi8(next_in, data + at + 1);
    const __mmask64 high = _mm512_movepi8_mask(bytes);
    const __mmask64 next_high = _mm512_movepi8_mask(next);
    non_ascii |= high;
    for (int g = 0; g < SINGLE_GROUPS; ++g) found[g] = _mm512_or_si512(found[g], single[g](~high, bytes));
    for (int g = 0; g < PAIR_GROUPS; ++g)
      found[SINGLE_GROUPS + g] =
          _mm512_ternarylogic_epi32(found[SINGLE_GROUPS + g], first[g](~high, bytes), second[g](~next_high, next),
                                    0xF8);  // a | (b & c)
    dash_words |= _mm512_cmpeq_epi64_mask(bytes, eight_dashes);
  }

  // Each group's 64 bytes to one byte of OR. Two folds leave the groups in
  // 128-bit lanes, the unpacks one per qword in the order 0..7 (hence the
  // order of the arguments), and vgf2p8affineqb with the qword as the matrix
  // and 1 << j in byte j puts bit j of the qword's bytes into byte j.
  const __m512i lanes_a = fold_quarters(fold_halves(found[0], found[2]), fold_halves(found[4], found[6]));
  const __m512i lanes_b = fold_quarters(fold_halves(found[1], found[3]), fold_halves(found[5], found[7]));
  const __m512i groups = _mm512_or_si512(low_qwords(lanes_a, lanes_b), high_qwords(lanes_a, lanes_b));
  const __m512i bit_j = _mm512_set1_epi64(0x8040201008040201LL);
  const __m512i columns = _mm512_gf2p8affine_epi64_epi8(bit_j, groups, 0);
  const std::uint64_t gathered = _mm512_test_epi8_mask(columns, columns);

  std::uint64_t bits = _pdep_u64(gathered, SINGLES) | _pdep_u64(gathered >> (8 * SINGLE_GROUPS), PAIRS);
  if (non_ascii) bits |= std::uint64_t{1} << byte_mask_detail::NON_ASCII_BIT;
  if (dash_words) bits |= byte_mask_detail::DASH_WORD;
  return bits;
}

#ifdef __clang__
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

}  // namespace korvan

#endif
