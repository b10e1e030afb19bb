#include "core/gaussian/line_bytes_avx2.h"

#ifdef KORVAN_LINE_BYTES_AVX2

#include <immintrin.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <utility>

#include "core/gaussian/line_bytes_packed.h"
#include "core/gaussian/log_line.h"

namespace korvan {
namespace {

using namespace packed_line_bytes;

// A group's byte of packed bits by a byte value as the AND of two 16-entry
// look-ups, by its low and by its high nibble, each twice for the two 128-bit
// lanes of vpshufb. That is exact as each packed bit stands for one byte at
// its place (a tracked byte, one place of a pair or a triple), for the bytes
// {low 0..9} x {high 3} (the digit mark) or for any byte (a pair's third
// place), each a product of nibble sets; make_tables checks it.
struct NibbleTable {
  std::array<std::uint8_t, 32> low, high;
};

struct Tables {
  alignas(32) std::array<NibbleTable, GROUPS> single;
  alignas(32) std::array<std::array<NibbleTable, GROUPS>, 3> item;  // by place in the item
};

constexpr void add(NibbleTable& table, std::size_t byte, std::uint8_t bits) {
  for (std::size_t lane : {0, 16}) {
    table.low[lane + (byte & 15)] |= bits;
    table.high[lane + (byte >> 4)] |= bits;
  }
}

constexpr bool exact(const NibbleTable& table, std::size_t byte, std::uint8_t bits) {
  for (std::size_t lane : {0, 16})
    if ((table.low[lane + (byte & 15)] & table.high[lane + (byte >> 4)]) != bits) return false;
  return true;
}

constexpr std::uint8_t group_byte(std::uint64_t packed_bits, int group) {
  return static_cast<std::uint8_t>(packed_bits >> (8 * group));
}

constexpr Tables make_tables() {
  Tables tables{};
  for (int g = 0; g < GROUPS; ++g)
    for (std::size_t byte = 0; byte < 0x80; ++byte) {
      add(tables.single[g], byte, group_byte(packed_single(byte), g));
      for (std::size_t place = 0; place < 3; ++place)
        add(tables.item[place][g], byte, group_byte(packed_item(place, byte), g));
    }
  for (int g = 0; g < GROUPS; ++g)
    for (std::size_t byte = 0; byte < 0x80; ++byte) {
      if (!exact(tables.single[g], byte, group_byte(packed_single(byte), g)))
        throw "a single byte's bits are no product";
      for (std::size_t place = 0; place < 3; ++place)
        if (!exact(tables.item[place][g], byte, group_byte(packed_item(place, byte), g)))
          throw "an item's bits are no product";
    }
  return tables;
}

constexpr Tables TABLES = make_tables();

// The ByteSet bits of each group's byte of packed bits: a pdep without BMI2,
// which many AVX2 processors run in microcode.
using Scatter = std::array<std::array<std::uint64_t, 256>, GROUPS>;

constexpr Scatter make_scatter() {
  Scatter scatter{};
  for (int g = 0; g < GROUPS; ++g)
    for (std::size_t value = 0; value < 256; ++value)
      scatter[g][value] = unpacked_bits(std::uint64_t{value} << (8 * g));
  return scatter;
}

constexpr Scatter SCATTER = make_scatter();

// The most bytes at a line's end that the scalar tables take rather than a
// step of 32.
constexpr std::size_t SCALAR_TAIL = 16;

// The mark of a word of eight dashes among the words at [from, size) of a
// line, `from` a multiple of eight.
inline std::uint64_t dash_words(const unsigned char* p, std::size_t from, std::size_t size) {
  for (std::size_t word = from; word + 8 <= size; word += 8)
    if (std::memcmp(p + word, &byte_mask_detail::EIGHT_DASHES, 8) == 0) return byte_mask_detail::DASH_WORD;
  return 0;
}

// The bits of the bytes at [from, size) of a line by the scalar tables: of
// each byte, of the items that start there (a pair takes any third byte, so
// the one that ends the line counts) and of the words of eight dashes
// (`from` a multiple of eight or less than eight bytes before the end).
inline std::uint64_t scalar_bits(const unsigned char* p, std::size_t from, std::size_t size) {
  using namespace byte_mask_detail;
  std::uint64_t bits = 0;
  std::size_t i = from;
  for (; i + 2 < size; ++i) bits |= BITS[p[i]] | (ITEM_AT[0][p[i]] & ITEM_AT[1][p[i + 1]] & ITEM_AT[2][p[i + 2]]);
  if (i + 2 == size) bits |= BITS[p[i]] | BITS[p[i + 1]] | (ITEM_AT[0][p[i]] & ITEM_AT[1][p[i + 1]] & ITEM_PAST_END);
  if (i + 1 == size) bits |= BITS[p[i]];
  return bits | dash_words(p, from, size);
}

}  // namespace

#ifdef __clang__
#pragma clang attribute push(__attribute__((target("avx2,popcnt"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2,popcnt")
#endif

namespace {

// The bytes of a piece at offsets 0, 1 and 2 from its start, and their high
// nibbles (vpshufb reads the low nibble of an ASCII byte itself).
struct Piece {
  explicit Piece(const unsigned char* p) {
    const __m256i nibble = _mm256_set1_epi8(0x0F);
    for (int k = 0; k < 3; ++k) {
      at[k] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + k));
      high[k] = _mm256_and_si256(_mm256_srli_epi16(at[k], 4), nibble);
    }
  }
  __m256i at[3], high[3];
};

inline __m256i look_up(const NibbleTable& table, const Piece& piece, int place) {
  const __m256i low = _mm256_load_si256(reinterpret_cast<const __m256i*>(table.low.data()));
  const __m256i high = _mm256_load_si256(reinterpret_cast<const __m256i*>(table.high.data()));
  return _mm256_and_si256(_mm256_shuffle_epi8(low, piece.at[place]), _mm256_shuffle_epi8(high, piece.high[place]));
}

// One group's packed bits of each byte of a piece.
template <int G>
inline __m256i group_bits(const Piece& piece) {
  __m256i bits = _mm256_setzero_si256();
  if constexpr (has_singles(G)) bits = look_up(TABLES.single[G], piece, 0);
  if constexpr (has_pairs(G) || has_triples(G)) {
    __m256i items = _mm256_and_si256(look_up(TABLES.item[0][G], piece, 0), look_up(TABLES.item[1][G], piece, 1));
    if constexpr (has_triples(G)) items = _mm256_and_si256(items, look_up(TABLES.item[2][G], piece, 2));
    bits = _mm256_or_si256(bits, items);
  }
  return bits;
}

struct Found {
  __m256i group[GROUPS];
  unsigned top_bits;  // of the bytes
  unsigned dash_words;
};

template <int... G>
inline void add_groups(Found& found, const Piece& piece, std::integer_sequence<int, G...>) {
  ((found.group[G] = _mm256_or_si256(found.group[G], group_bits<G>(piece))), ...);
}

// The 32 bytes at p, reading p[0, 34). Words of eight dashes count only where
// p lies at a multiple of eight from the line's start.
template <bool Words>
inline void add_piece(Found& found, const unsigned char* p) {
  const Piece piece(p);
  add_groups(found, piece, std::make_integer_sequence<int, GROUPS>{});
  found.top_bits |= static_cast<unsigned>(_mm256_movemask_epi8(piece.at[0]));
  if constexpr (Words)
    found.dash_words |= static_cast<unsigned>(_mm256_movemask_pd(_mm256_castsi256_pd(
        _mm256_cmpeq_epi64(piece.at[0], _mm256_set1_epi64x(static_cast<long long>(byte_mask_detail::EIGHT_DASHES))))));
}

// Two groups' 32 bytes folded to 16 in the two lanes: a's, then b's.
inline __m256i fold_halves(__m256i a, __m256i b) {
  return _mm256_or_si256(_mm256_permute2x128_si256(a, b, 0x20), _mm256_permute2x128_si256(a, b, 0x31));
}

// The same for two such vectors: in each lane 8 bytes of a's, then b's.
inline __m256i fold_quarters(__m256i a, __m256i b) {
  return _mm256_or_si256(_mm256_unpacklo_epi64(a, b), _mm256_unpackhi_epi64(a, b));
}

// And to 4 bytes: the dwords of each lane from a's two qwords, then b's.
inline __m256i fold_eighths(__m256i a, __m256i b) {
  const __m256 x = _mm256_castsi256_ps(a), y = _mm256_castsi256_ps(b);
  return _mm256_castps_si256(
      _mm256_or_ps(_mm256_shuffle_ps(x, y, _MM_SHUFFLE(2, 0, 2, 0)), _mm256_shuffle_ps(x, y, _MM_SHUFFLE(3, 1, 3, 1))));
}

// Group g's 32 bytes to byte g of their OR. The folds leave the dwords of
// groups 0, 2, 4, 6 in the low lane and 1, 3, 5, 7 in the high one; each
// dword folds to its low byte, and vpshufb puts those in place.
inline std::uint64_t or_of_each_group(const Found& found) {
  const __m256i* g = found.group;
  __m256i dwords = fold_eighths(fold_quarters(fold_halves(g[0], g[1]), fold_halves(g[2], g[3])),
                                fold_quarters(fold_halves(g[4], g[5]), fold_halves(g[6], g[7])));
  dwords = _mm256_or_si256(dwords, _mm256_srli_epi32(dwords, 16));
  dwords = _mm256_or_si256(dwords, _mm256_srli_epi32(dwords, 8));
  const __m256i in_place =
      _mm256_shuffle_epi8(dwords, _mm256_setr_epi8(0, -1, 4, -1, 8, -1, 12, -1, -1, -1, -1, -1, -1, -1, -1, -1,  //
                                                   -1, 0, -1, 4, -1, 8, -1, 12, -1, -1, -1, -1, -1, -1, -1, -1));
  const __m128i bytes = _mm_or_si128(_mm256_castsi256_si128(in_place), _mm256_extracti128_si256(in_place, 1));
  return static_cast<std::uint64_t>(_mm_cvtsi128_si64(bytes));
}

}  // namespace

std::uint64_t gather_line_bytes_avx2(std::string_view text) {
  const std::size_t size = text.size();
  const auto* data = reinterpret_cast<const unsigned char*>(text.data());
  const __m256i zero = _mm256_setzero_si256();
  Found found = {{zero, zero, zero, zero, zero, zero, zero, zero}, 0, 0};
  // A step reads two bytes past its piece, the places of an item that starts
  // there: the steps take the pieces whose items lie in the line. The last
  // few bytes go through the scalar tables; more of them through one more
  // step, which overlaps the one before (the OR takes a byte twice alike), or
  // for a short line from a copy padded with NUL bytes.
  constexpr std::size_t STEP = 32;
  std::size_t at = 0;
  for (; at + STEP + 2 <= size; at += STEP) add_piece<true>(found, data + at);
  std::uint64_t scalar = 0;  // bits found by the scalar tables
  if (size - at <= SCALAR_TAIL) {
    scalar = scalar_bits(data, at, size);
  } else if (at > 0) {
    add_piece<false>(found, data + size - 2 - STEP);
    scalar = scalar_bits(data, size - 2, size) | dash_words(data, at, size);
  } else {
    alignas(32) unsigned char padded[64] = {};
    std::memcpy(padded, data, size);
    add_piece<true>(found, padded);
    scalar = scalar_bits(padded, STEP, size);  // a byte at 32 starts no item
  }
  if (found.top_bits != 0 || (scalar & TAKE_THE_SCALAR_PATH) != 0) return TAKE_THE_SCALAR_PATH;
  const std::uint64_t packed_bits = or_of_each_group(found);
  std::uint64_t bits = scalar;
  for (int g = 0; g < GROUPS; ++g) bits |= SCATTER[g][group_byte(packed_bits, g)];
  if (found.dash_words != 0) bits |= byte_mask_detail::DASH_WORD;
  return bits;
}

#ifdef __clang__
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

}  // namespace korvan

#endif
