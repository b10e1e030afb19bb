#pragma once
// The gathering of a line's tracked bytes, pairs and marks (line_bytes) on
// the AVX2 path: 32 bytes a step by 16-entry nibble look-ups.

#include <cstdint>
#include <string_view>

#include "core/gaussian/line_bytes_packed.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KORVAN_LINE_BYTES_AVX2 1

namespace korvan {

// The bits that line_bytes(std::uint64_t) completes, exactly as the scalar
// gathering gives them; TAKE_THE_SCALAR_PATH for a line that holds a byte
// above 0x7F (rare: the scalar path takes it). Only where
// simd_path_available(SimdPath::Avx2).
std::uint64_t gather_line_bytes_avx2(std::string_view text);

}  // namespace korvan
#endif
