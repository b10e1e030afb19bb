#pragma once
// The byte scans behind LineFilter::next_line, one file per instruction set
// (simd_path.h): line_filter_portable.cpp, line_filter_avx2.cpp and
// line_filter_avx512.cpp. Each includes the same line logic inside its own
// namespace, so that it is compiled for its own instructions:
// line_filter_lines.inc, 32 bytes a step, for every filter, and
// line_filter_skip.inc, 64 bytes a step, for a filter without a no-digit
// term. The bytes too few for a vector step go the portable way
// (line_filter_portable.h), and the AVX-512 path takes its 32-byte steps from
// AVX2 (line_filter_avx2_classify.inc): every path stops at the same lines
// with the same counts for the same classes. Internal to the line filter.

#include <cstddef>
#include <cstdint>

#include "core/gaussian/line_filter.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KORVAN_LINE_FILTER_AVX2 1
#endif

namespace korvan::line_filter_paths {

// The terms of a filter that pick the template of its scan.
struct Terms {
  bool every_line = false;
  bool no_digit_term = false;
  bool dash_runs = false;
  int pair_sets = 0;  // the sets of eight item buckets in use
};

// The classes of up to 32 bytes, bit i for byte i.
struct Masks {
  std::uint32_t ends = 0;
  std::uint32_t chosen = 0;
  std::uint32_t digits = 0;
  std::uint32_t companions = 0;
  std::uint32_t dashes = 0;
};

// The classes of up to 64 bytes, bit i for byte i.
struct Masks64 {
  std::uint64_t ends = 0;
  std::uint64_t cr = 0;
  std::uint64_t dashes = 0;
  std::uint64_t candidates = 0;
};

// 32 bytes a step, for every filter.
LineFilter::Scan portable_lines(const LineFilter::Classes& classes, const Terms& terms, const unsigned char* data,
                                std::size_t from, std::size_t size, std::size_t max_line);
// 64 bytes a step, for a filter without a no-digit term and a limit of at
// least 64 bytes.
LineFilter::Scan portable_skip(const LineFilter::Classes& classes, const Terms& terms, const unsigned char* data,
                               std::size_t from, std::size_t size, std::size_t max_line);

#ifdef KORVAN_LINE_FILTER_AVX2
LineFilter::Scan avx2_lines(const LineFilter::Classes& classes, const Terms& terms, const unsigned char* data,
                            std::size_t from, std::size_t size, std::size_t max_line);
LineFilter::Scan avx2_skip(const LineFilter::Classes& classes, const Terms& terms, const unsigned char* data,
                           std::size_t from, std::size_t size, std::size_t max_line);
// The 32-byte steps of AVX2, compiled for AVX-512.
LineFilter::Scan avx512_lines(const LineFilter::Classes& classes, const Terms& terms, const unsigned char* data,
                              std::size_t from, std::size_t size, std::size_t max_line);
LineFilter::Scan avx512_skip(const LineFilter::Classes& classes, const Terms& terms, const unsigned char* data,
                             std::size_t from, std::size_t size, std::size_t max_line);
#endif

}  // namespace korvan::line_filter_paths
