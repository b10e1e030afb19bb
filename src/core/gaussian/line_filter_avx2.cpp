#include "core/gaussian/line_filter_paths.h"

#ifdef KORVAN_LINE_FILTER_AVX2

#include <immintrin.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "core/gaussian/line_filter_portable.h"

#ifdef __clang__
#pragma clang attribute push(__attribute__((target("avx2,popcnt"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2,popcnt")
#endif

namespace korvan::line_filter_paths {
namespace avx2_path {

#include "core/gaussian/line_filter_avx2_classify.inc"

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
    if (count < 64 || (PairSets > 0 && readable_after < 2)) [[unlikely]]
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

#include "core/gaussian/line_filter_lines.inc"
#include "core/gaussian/line_filter_skip.inc"

}  // namespace avx2_path

LineFilter::Scan avx2_lines(const LineFilter::Classes& classes, const Terms& terms, const unsigned char* data,
                            std::size_t from, std::size_t size, std::size_t max_line) {
  return avx2_path::lines(classes, terms, data, from, size, max_line);
}

LineFilter::Scan avx2_skip(const LineFilter::Classes& classes, const Terms& terms, const unsigned char* data,
                           std::size_t from, std::size_t size, std::size_t max_line) {
  return avx2_path::skip(classes, terms, data, from, size, max_line);
}

}  // namespace korvan::line_filter_paths

#ifdef __clang__
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

#endif
