#include "core/gaussian/line_filter.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "core/gaussian/simd_path.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KORVAN_LINE_FILTER_AVX2 1
#include <immintrin.h>
#endif

namespace korvan {
namespace {

// The bucket bit of a byte's high nibble: 0 for control bytes (only the
// line ends are put there), 1 for 0x10-0x1F and everything above 0x7F, 2-7
// for the printable ranges 0x20-0x7F.
constexpr std::uint8_t high_bucket(unsigned high) {
  if (high == 0) return 0x01;
  if (high == 1 || high >= 8) return 0x02;
  return static_cast<std::uint8_t>(1u << high);
}

struct Masks {
  std::uint32_t ends = 0;
  std::uint32_t chosen = 0;
  std::uint32_t digits = 0;
  std::uint32_t companions = 0;
  std::uint32_t dashes = 0;
};

struct Masks64 {
  std::uint64_t ends = 0;
  std::uint64_t cr = 0;
  std::uint64_t dashes = 0;
  std::uint64_t candidates = 0;
};

// The nibbles of the bytes of a pair bucket: bit n of a set for nibble n.
struct Bucket {
  // low[place], high[place]: the nibbles of the bytes at each place of the
  // bucket's items; a pair takes every byte at the third place.
  std::array<std::uint16_t, 3> low{}, high{};
  // How many triples the bucket lets through: the product of its byte sets.
  long long size() const {
    long long product = 1;
    for (std::size_t place = 0; place < 3; ++place)
      product *= __builtin_popcount(low[place]) * __builtin_popcount(high[place]);
    return product;
  }
  Bucket merged(const Bucket& other) const {
    Bucket bucket;
    for (std::size_t place = 0; place < 3; ++place) {
      bucket.low[place] = static_cast<std::uint16_t>(low[place] | other.low[place]);
      bucket.high[place] = static_cast<std::uint16_t>(high[place] | other.high[place]);
    }
    return bucket;
  }
};

// One bucket per pair and per triple, then the two whose merger lets the
// fewest triples through are merged until `most` are left.
std::vector<Bucket> item_buckets(std::string_view pairs, std::string_view triples, std::size_t most) {
  std::vector<Bucket> buckets;
  const auto add = [&buckets](std::string_view item) {
    Bucket bucket;
    for (std::size_t place = 0; place < 3; ++place) {
      if (place >= item.size()) {  // any byte
        bucket.low[place] = bucket.high[place] = 0xFFFF;
        continue;
      }
      const auto byte = static_cast<unsigned char>(item[place]);
      if (byte == '\n') {  // the line's end: LF or CR
        bucket.low[place] = static_cast<std::uint16_t>((1u << '\n') | (1u << '\r'));
        bucket.high[place] = 1;
      } else {
        bucket.low[place] = static_cast<std::uint16_t>(1u << (byte & 15));
        bucket.high[place] = static_cast<std::uint16_t>(1u << (byte >> 4));
      }
    }
    buckets.push_back(bucket);
  };
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) add(pairs.substr(i, 2));
  for (std::size_t i = 0; i + 2 < triples.size(); i += 3) add(triples.substr(i, 3));
  while (buckets.size() > most) {
    // A merger can let through fewer triples than the two buckets did apart
    // (the same item twice, as an opener's item that an attribute watches
    // too, or a triple that a pair holds): those go first.
    std::size_t best_a = 0, best_b = 1;
    long long best = std::numeric_limits<long long>::max();
    for (std::size_t a = 0; a < buckets.size(); ++a)
      for (std::size_t b = a + 1; b < buckets.size(); ++b) {
        const long long grown = buckets[a].merged(buckets[b]).size() - buckets[a].size() - buckets[b].size();
        if (grown < best) {
          best = grown;
          best_a = a;
          best_b = b;
        }
      }
    buckets[best_a] = buckets[best_a].merged(buckets[best_b]);
    buckets.erase(buckets.begin() + static_cast<std::ptrdiff_t>(best_b));
  }
  return buckets;
}

}  // namespace

namespace portable_path {

template <bool NoDigitTerm, bool DashRuns>
Masks classify(const LineFilter::Classes& classes, const unsigned char* data, std::size_t count) {
  using C = LineFilter::Classes;
  Masks masks;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t bits = classes.table[data[i]];
    const std::uint32_t bit = std::uint32_t{1} << i;
    if (bits & C::T_END) masks.ends |= bit;
    if (bits & C::T_CHOSEN) masks.chosen |= bit;
    if (bits & C::T_DIGIT) masks.digits |= bit;
    if (bits & C::T_COMPANION) masks.companions |= bit;
    if (bits & C::T_DASH) masks.dashes |= bit;
  }
  return masks;
}

// The buckets whose items start at data[i], of data[0, count + readable_after);
// an item that runs past those bytes is not held (its line has no end there).
inline std::uint16_t items_at(const LineFilter::Classes& classes, const unsigned char* data, std::size_t i,
                              std::size_t readable) {
  if (i + 1 >= readable) return 0;
  const std::uint16_t third = i + 2 < readable ? classes.third[data[i + 2]] : classes.any_third;
  return classes.first[data[i]] & classes.second[data[i + 1]] & third;
}

template <bool DashRuns, int PairSets>
Masks64 classify_block(const LineFilter::Classes& classes, const unsigned char* data, std::size_t count,
                       std::size_t readable_after) {
  using C = LineFilter::Classes;
  Masks64 masks;
  // Where the three bytes of an item can all be read, without a branch per
  // byte; the last bytes of the data with the bounds tested.
  const std::size_t readable = count + readable_after;
  const std::size_t whole = PairSets == 0 ? count : std::min(count, readable < 2 ? 0 : readable - 2);
  std::size_t i = 0;
  for (; i < whole; ++i) {
    const std::uint8_t bits = classes.table[data[i]];
    masks.ends |= std::uint64_t{(bits & C::T_END) != 0} << i;
    masks.cr |= std::uint64_t{data[i] == '\r'} << i;
    bool candidate = (bits & C::T_CHOSEN) != 0;
    if constexpr (PairSets > 0)
      candidate = candidate || (classes.first[data[i]] & classes.second[data[i + 1]] & classes.third[data[i + 2]]) != 0;
    masks.candidates |= std::uint64_t{candidate} << i;
    if constexpr (DashRuns) masks.dashes |= std::uint64_t{(bits & C::T_DASH) != 0} << i;
  }
  for (; i < count; ++i) {
    const std::uint8_t bits = classes.table[data[i]];
    const std::uint64_t bit = std::uint64_t{1} << i;
    if (bits & C::T_END) {
      masks.ends |= bit;
      if (data[i] == '\r') masks.cr |= bit;
    }
    if (bits & C::T_CHOSEN) masks.candidates |= bit;
    if constexpr (DashRuns)
      if (bits & C::T_DASH) masks.dashes |= bit;
    if constexpr (PairSets > 0)
      if (items_at(classes, data, i, readable)) masks.candidates |= bit;
  }
  return masks;
}

template <bool DashRuns, int PairSets>
struct Classifier {
  explicit Classifier(const LineFilter::Classes& of) : classes(of) {}
  Masks64 operator()(const unsigned char* data, std::size_t count, std::size_t readable_after) const {
    return classify_block<DashRuns, PairSets>(classes, data, count, readable_after);
  }
  const LineFilter::Classes& classes;
};

#include "core/gaussian/line_filter_scan.inc"

}  // namespace portable_path

#ifdef KORVAN_LINE_FILTER_AVX2
#ifdef __clang__
#pragma clang attribute push(__attribute__((target("avx2,popcnt"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2,popcnt")
#endif
namespace avx2_path {

inline __m256i table(const std::array<std::uint8_t, 16>& bytes) {
  return _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(bytes.data())));
}

inline std::uint32_t mask(__m256i lanes) { return static_cast<std::uint32_t>(_mm256_movemask_epi8(lanes)); }

// Whole chunks of 32 bytes by two nibble look-ups each; a shorter rest of
// a block goes the portable way.
template <bool NoDigitTerm, bool DashRuns>
inline Masks classify(const LineFilter::Classes& classes, const unsigned char* data, std::size_t count) {
  if (count < 32) return portable_path::classify<NoDigitTerm, DashRuns>(classes, data, count);
  const __m256i nibble = _mm256_set1_epi8(0x0F);
  const __m256i zero = _mm256_setzero_si256();
  const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data));
  const __m256i low = _mm256_and_si256(bytes, nibble);
  const __m256i high = _mm256_and_si256(_mm256_srli_epi16(bytes, 4), nibble);
  const __m256i found =
      _mm256_and_si256(_mm256_shuffle_epi8(table(classes.low), low), _mm256_shuffle_epi8(table(classes.high), high));
  Masks masks;
  masks.ends = mask(_mm256_cmpeq_epi8(found, _mm256_set1_epi8(LineFilter::Classes::LINE_END)));
  masks.chosen = ~mask(_mm256_cmpeq_epi8(
      _mm256_and_si256(found, _mm256_set1_epi8(static_cast<char>(LineFilter::Classes::CHOSEN))), zero));
  if constexpr (NoDigitTerm) {
    const __m256i offset = _mm256_sub_epi8(bytes, _mm256_set1_epi8('0'));
    masks.digits = mask(_mm256_cmpeq_epi8(_mm256_min_epu8(offset, _mm256_set1_epi8(9)), offset));
    masks.companions =
        ~mask(_mm256_cmpeq_epi8(_mm256_and_si256(_mm256_shuffle_epi8(table(classes.companion_low), low),
                                                 _mm256_shuffle_epi8(table(classes.companion_high), high)),
                                zero));
  }
  if constexpr (DashRuns) masks.dashes = mask(_mm256_cmpeq_epi8(bytes, _mm256_set1_epi8('-')));
  return masks;
}

// Whole chunks of 64 bytes (with the byte after them, for the pairs) by
// nibble look-ups; a shorter rest of a block goes the portable way. The
// tables are loaded once per scan.
template <bool DashRuns, int PairSets>
struct Classifier {
  explicit Classifier(const LineFilter::Classes& of)
      : classes(of),
        low(table(of.low)),
        high(table(of.high)),
        first_low{table(of.pair_sets[0].first_low), table(of.pair_sets[1].first_low)},
        first_high{table(of.pair_sets[0].first_high), table(of.pair_sets[1].first_high)},
        second_low{table(of.pair_sets[0].second_low), table(of.pair_sets[1].second_low)},
        second_high{table(of.pair_sets[0].second_high), table(of.pair_sets[1].second_high)},
        third_low{table(of.pair_sets[0].third_low), table(of.pair_sets[1].third_low)},
        third_high{table(of.pair_sets[0].third_high), table(of.pair_sets[1].third_high)} {}

  Masks64 operator()(const unsigned char* data, std::size_t count, std::size_t readable_after) const {
    if (count < 64 || (PairSets > 0 && readable_after < 2))
      return portable_path::classify_block<DashRuns, PairSets>(classes, data, count, readable_after);
    using C = LineFilter::Classes;
    const __m256i nibble = _mm256_set1_epi8(0x0F);
    const __m256i zero = _mm256_setzero_si256();
    Masks64 masks;
    __m256i crs = zero;
    for (int half = 0; half < 2; ++half) {
      const unsigned char* at = data + 32 * half;
      const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
      const __m256i nibbles_low = _mm256_and_si256(bytes, nibble);
      const __m256i nibbles_high = _mm256_and_si256(_mm256_srli_epi16(bytes, 4), nibble);
      const __m256i found =
          _mm256_and_si256(_mm256_shuffle_epi8(low, nibbles_low), _mm256_shuffle_epi8(high, nibbles_high));
      const int shift = 32 * half;
      masks.ends |= std::uint64_t{mask(_mm256_cmpeq_epi8(found, _mm256_set1_epi8(C::LINE_END)))} << shift;
      crs = _mm256_or_si256(crs, _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8('\r')));
      // Any bit of a chosen class or of a pair bucket makes a candidate.
      __m256i candidates = _mm256_and_si256(found, _mm256_set1_epi8(static_cast<char>(C::CHOSEN)));
      if constexpr (PairSets > 0) {
        const __m256i next = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + 1));
        const __m256i next_low = _mm256_and_si256(next, nibble);
        const __m256i next_high = _mm256_and_si256(_mm256_srli_epi16(next, 4), nibble);
        const __m256i after = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + 2));
        const __m256i after_low = _mm256_and_si256(after, nibble);
        const __m256i after_high = _mm256_and_si256(_mm256_srli_epi16(after, 4), nibble);
        for (int s = 0; s < PairSets; ++s) {
          const __m256i first = _mm256_and_si256(_mm256_shuffle_epi8(first_low[s], nibbles_low),
                                                 _mm256_shuffle_epi8(first_high[s], nibbles_high));
          const __m256i second = _mm256_and_si256(_mm256_shuffle_epi8(second_low[s], next_low),
                                                  _mm256_shuffle_epi8(second_high[s], next_high));
          const __m256i third = _mm256_and_si256(_mm256_shuffle_epi8(third_low[s], after_low),
                                                 _mm256_shuffle_epi8(third_high[s], after_high));
          candidates = _mm256_or_si256(candidates, _mm256_and_si256(_mm256_and_si256(first, second), third));
        }
      }
      masks.candidates |= std::uint64_t{~mask(_mm256_cmpeq_epi8(candidates, zero))} << shift;
      if constexpr (DashRuns)
        masks.dashes |= std::uint64_t{mask(_mm256_cmpeq_epi8(bytes, _mm256_set1_epi8('-')))} << shift;
    }
    // CRs are rare: their mask is made only when the chunk holds one.
    if (!_mm256_testz_si256(crs, crs)) {
      const __m256i cr = _mm256_set1_epi8('\r');
      masks.cr =
          mask(_mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(data)), cr)) |
          std::uint64_t{mask(_mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + 32)), cr))}
              << 32;
    }
    return masks;
  }

  const LineFilter::Classes& classes;
  __m256i low, high;
  __m256i first_low[2], first_high[2], second_low[2], second_high[2], third_low[2], third_high[2];
};

#include "core/gaussian/line_filter_scan.inc"

}  // namespace avx2_path
#ifdef __clang__
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
#endif

#ifdef KORVAN_LINE_FILTER_AVX2
#ifdef __clang__
#pragma clang attribute push(__attribute__((target("avx2,popcnt,avx512f,avx512bw,avx512vl,avx512vbmi,bmi2"))), \
                             apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2,popcnt,avx512f,avx512bw,avx512vl,avx512vbmi,bmi2")
#endif
namespace avx512_path {

// The 32-byte classification of the filters with a no-digit term is the
// AVX2 one.
template <bool NoDigitTerm, bool DashRuns>
inline Masks classify(const LineFilter::Classes& classes, const unsigned char* data, std::size_t count) {
  return avx2_path::classify<NoDigitTerm, DashRuns>(classes, data, count);
}

inline __m512i table(const std::array<std::uint8_t, 128>& bytes, int half) {
  return _mm512_loadu_si512(bytes.data() + 64 * half);
}

// Whole chunks of 64 bytes, each byte's classes by one look-up in a table of
// the 128 ASCII bytes (the same classes as the nibble products); a byte above
// 0x7F is a candidate by its top bit. The look-up of such a byte reads the
// entry of its low seven bits: its own class is taken from the top bit, and a
// pair it seems to start or end lies in its line, which it makes matter
// anyway.
template <bool DashRuns, int PairSets>
struct Classifier {
  explicit Classifier(const LineFilter::Classes& of)
      : classes(of),
        found_low(table(of.ascii, 0)),
        found_high(table(of.ascii, 1)),
        first_low{table(of.ascii_first[0], 0), table(of.ascii_first[1], 0)},
        first_high{table(of.ascii_first[0], 1), table(of.ascii_first[1], 1)},
        second_low{table(of.ascii_second[0], 0), table(of.ascii_second[1], 0)},
        second_high{table(of.ascii_second[0], 1), table(of.ascii_second[1], 1)},
        third_low{table(of.ascii_third[0], 0), table(of.ascii_third[1], 0)},
        third_high{table(of.ascii_third[0], 1), table(of.ascii_third[1], 1)} {}

  Masks64 operator()(const unsigned char* data, std::size_t count, std::size_t readable_after) const {
    if (count < 64 || (PairSets > 0 && readable_after < 2))
      return portable_path::classify_block<DashRuns, PairSets>(classes, data, count, readable_after);
    using C = LineFilter::Classes;
    const __m512i bytes = _mm512_loadu_si512(data);
    const __m512i found = _mm512_permutex2var_epi8(found_low, bytes, found_high);
    const __mmask64 high_bit = _mm512_movepi8_mask(bytes);
    Masks64 masks;
    masks.ends = _mm512_test_epi8_mask(found, _mm512_set1_epi8(C::LINE_END)) & ~high_bit;
    masks.cr = _mm512_cmpeq_epi8_mask(bytes, _mm512_set1_epi8('\r'));
    __mmask64 candidates = _mm512_test_epi8_mask(found, _mm512_set1_epi8(static_cast<char>(C::CHOSEN))) | high_bit;
    if constexpr (PairSets > 0) {
      const __m512i next = _mm512_loadu_si512(data + 1);
      const __m512i after = _mm512_loadu_si512(data + 2);
      for (int s = 0; s < PairSets; ++s) {
        const __m512i first = _mm512_permutex2var_epi8(first_low[s], bytes, first_high[s]);
        const __m512i second = _mm512_permutex2var_epi8(second_low[s], next, second_high[s]);
        const __m512i third = _mm512_permutex2var_epi8(third_low[s], after, third_high[s]);
        candidates |= _mm512_test_epi8_mask(_mm512_and_si512(first, second), third);
      }
    }
    masks.candidates = candidates;
    if constexpr (DashRuns) masks.dashes = _mm512_cmpeq_epi8_mask(bytes, _mm512_set1_epi8('-'));
    return masks;
  }

  const LineFilter::Classes& classes;
  __m512i found_low, found_high;
  __m512i first_low[2], first_high[2], second_low[2], second_high[2], third_low[2], third_high[2];
};

#include "core/gaussian/line_filter_scan.inc"

}  // namespace avx512_path
#ifdef __clang__
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
#endif

LineFilter::LineFilter() : LineFilter({}, {}, false, false) { every_line_ = true; }

LineFilter::LineFilter(std::string_view any_of, std::string_view no_digit_with, bool no_digit_alone, bool dash_runs,
                       std::string_view pairs, std::string_view triples)
    : every_line_(false),
      no_digit_term_(no_digit_alone || !no_digit_with.empty()),
      dash_runs_(dash_runs),
      pair_sets_(0) {
  Classes& c = classes_;
  c.no_digit_alone = no_digit_alone;
  for (unsigned high = 0; high < 16; ++high) c.high[high] = high_bucket(high);
  for (unsigned low = 0; low < 16; ++low) c.low[low] = 0x02;  // 0x10-0x1F, 0x80-0xFF
  c.low['\n'] |= Classes::LINE_END;
  c.low['\r'] |= Classes::LINE_END;
  for (char ch : any_of) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte >= 0x20 && byte < 0x80) c.low[byte & 15] |= high_bucket(byte >> 4);
  }
  for (unsigned high = 2; high < 8; ++high) c.companion_high[high] = high_bucket(high);
  for (char ch : no_digit_with) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte >= 0x20 && byte < 0x80) c.companion_low[byte & 15] |= high_bucket(byte >> 4);
  }
  for (unsigned byte = 0; byte < 256; ++byte) {
    const std::uint8_t found = c.low[byte & 15] & c.high[byte >> 4];
    c.table[byte] = static_cast<std::uint8_t>(
        (found == Classes::LINE_END ? Classes::T_END : 0) | (found & Classes::CHOSEN ? Classes::T_CHOSEN : 0) |
        (byte >= '0' && byte <= '9' ? Classes::T_DIGIT : 0) |
        (c.companion_low[byte & 15] & c.companion_high[byte >> 4] ? Classes::T_COMPANION : 0) |
        (byte == '-' ? Classes::T_DASH : 0));
  }
  // Each set of eight buckets costs the AVX2 path six more nibble look-ups
  // per 32 bytes, as much as the rest of its classes: there one set, a little
  // coarser, reads faster than two (the corpus: 8 % less time, with more
  // lines stopping the scan).
  const std::vector<Bucket> buckets = item_buckets(pairs, triples, simd_path() == SimdPath::Avx2 ? 8 : 16);
  pair_sets_ = static_cast<int>((buckets.size() + 7) / 8);
  for (std::size_t k = 0; k < buckets.size(); ++k) {
    Classes::PairSet& set = c.pair_sets[k / 8];
    const auto bit = static_cast<std::uint8_t>(1u << (k % 8));
    const Bucket& bucket = buckets[k];
    for (unsigned n = 0; n < 16; ++n) {
      if (bucket.low[0] >> n & 1) set.first_low[n] |= bit;
      if (bucket.high[0] >> n & 1) set.first_high[n] |= bit;
      if (bucket.low[1] >> n & 1) set.second_low[n] |= bit;
      if (bucket.high[1] >> n & 1) set.second_high[n] |= bit;
      if (bucket.low[2] >> n & 1) set.third_low[n] |= bit;
      if (bucket.high[2] >> n & 1) set.third_high[n] |= bit;
    }
    if (bucket.low[2] == 0xFFFF && bucket.high[2] == 0xFFFF) c.any_third |= static_cast<std::uint16_t>(1u << k);
  }
  for (unsigned byte = 0; byte < 256; ++byte)
    for (int s = 0; s < 2; ++s) {
      const Classes::PairSet& set = c.pair_sets[static_cast<std::size_t>(s)];
      const auto in = [byte](const std::array<std::uint8_t, 16>& low, const std::array<std::uint8_t, 16>& high) {
        return static_cast<unsigned>(low[byte & 15] & high[byte >> 4]);
      };
      c.first[byte] |= static_cast<std::uint16_t>(in(set.first_low, set.first_high) << (8 * s));
      c.second[byte] |= static_cast<std::uint16_t>(in(set.second_low, set.second_high) << (8 * s));
      c.third[byte] |= static_cast<std::uint16_t>(in(set.third_low, set.third_high) << (8 * s));
    }
  for (unsigned byte = 0; byte < 128; ++byte) {
    c.ascii[byte] = c.low[byte & 15] & c.high[byte >> 4];
    for (std::size_t s = 0; s < 2; ++s) {
      c.ascii_first[s][byte] = static_cast<std::uint8_t>(c.first[byte] >> (8 * s));
      c.ascii_second[s][byte] = static_cast<std::uint8_t>(c.second[byte] >> (8 * s));
      c.ascii_third[s][byte] = static_cast<std::uint8_t>(c.third[byte] >> (8 * s));
    }
  }
}

namespace {

template <class Path, bool DashRuns>
LineFilter::Scan skip_lines_with(int pair_sets, const LineFilter::Classes& classes, const unsigned char* data,
                                 std::size_t from, std::size_t size, std::size_t max_line) {
  if (pair_sets == 0) return Path::template run<DashRuns, 0>(classes, data, from, size, max_line);
  if (pair_sets == 1) return Path::template run<DashRuns, 1>(classes, data, from, size, max_line);
  return Path::template run<DashRuns, 2>(classes, data, from, size, max_line);
}

}  // namespace

LineFilter::Scan LineFilter::next_line(const char* text, std::size_t from, std::size_t size,
                                       std::size_t max_line) const {
  const auto* data = reinterpret_cast<const unsigned char*>(text);
  // Lines up to 64 bytes long fit a chunk of the fast scan, which looks
  // only at the first line end of each chunk for a line that is too long.
  const bool fast = !every_line_ && !no_digit_term_ && max_line >= 64;
#define KORVAN_SCAN(path)                                                                                          \
  if (fast)                                                                                                        \
    return dash_runs_ ? skip_lines_with<path::Skip, true>(pair_sets_, classes_, data, from, size, max_line)        \
                      : skip_lines_with<path::Skip, false>(pair_sets_, classes_, data, from, size, max_line);      \
  if (every_line_)                                                                                                 \
    return path::scan_lines<true, false, false>(classes_, false, pair_sets_ > 0, data, from, size, max_line);      \
  if (no_digit_term_)                                                                                              \
    return dash_runs_                                                                                              \
               ? path::scan_lines<false, true, true>(classes_, true, pair_sets_ > 0, data, from, size, max_line)   \
               : path::scan_lines<false, true, false>(classes_, true, pair_sets_ > 0, data, from, size, max_line); \
  return dash_runs_                                                                                                \
             ? path::scan_lines<false, false, true>(classes_, false, pair_sets_ > 0, data, from, size, max_line)   \
             : path::scan_lines<false, false, false>(classes_, false, pair_sets_ > 0, data, from, size, max_line);
#ifdef KORVAN_LINE_FILTER_AVX2
  const SimdPath path = simd_path();
  if (path == SimdPath::Avx512) {
    KORVAN_SCAN(avx512_path)
  }
  if (path == SimdPath::Avx2) {
    KORVAN_SCAN(avx2_path)
  }
#endif
  KORVAN_SCAN(portable_path)
#undef KORVAN_SCAN
}

bool LineFilter::matters(std::string_view line) const {
  if (every_line_) return true;
  // The line's ends (a CR made a LF at its end) only split it into pieces
  // that are tested as one line: the bytes between them count together.
  std::string joined;
  joined.reserve(line.size());
  for (char c : line)
    if (c != '\n' && c != '\r') joined += c;
  joined += '\n';
  const Scan scan = next_line(joined.data(), 0, joined.size(), joined.size());
  return scan.found;
}

}  // namespace korvan
