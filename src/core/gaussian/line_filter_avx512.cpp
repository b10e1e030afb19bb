#include "core/gaussian/line_filter_paths.h"

#ifdef KORVAN_LINE_FILTER_AVX2

#include <immintrin.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "core/gaussian/line_filter_portable.h"

#ifdef __clang__
#pragma clang attribute push(__attribute__((target("avx2,popcnt,avx512f,avx512bw,avx512vl,avx512vbmi,bmi2"))), \
                             apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2,popcnt,avx512f,avx512bw,avx512vl,avx512vbmi,bmi2")
#endif

namespace korvan::line_filter_paths {
namespace avx512_path {

#include "core/gaussian/line_filter_avx2_classify.inc"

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
    if (count < 64 || (PairSets > 0 && readable_after < 2)) [[unlikely]]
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

#include "core/gaussian/line_filter_lines.inc"
#include "core/gaussian/line_filter_skip.inc"

}  // namespace avx512_path

LineFilter::Scan avx512_lines(const LineFilter::Classes& classes, const Terms& terms, const unsigned char* data,
                              std::size_t from, std::size_t size, std::size_t max_line) {
  return avx512_path::lines(classes, terms, data, from, size, max_line);
}

LineFilter::Scan avx512_skip(const LineFilter::Classes& classes, const Terms& terms, const unsigned char* data,
                             std::size_t from, std::size_t size, std::size_t max_line) {
  return avx512_path::skip(classes, terms, data, from, size, max_line);
}

}  // namespace korvan::line_filter_paths

#ifdef __clang__
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

#endif
