#pragma once
// The gathering of a line's tracked items and marks (line_bytes) on the
// AVX-512 path: 64 bytes a step by 128-entry byte look-ups.

#include <cstdint>
#include <string_view>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KORVAN_LINE_BYTES_AVX512 1

namespace korvan {

// The bits that line_bytes(std::uint64_t) completes, exactly as the scalar
// gathering gives them; TAKE_THE_SCALAR_PATH for a line that holds a byte
// above 0x7F (rare: the scalar path takes it; no gathering of an ASCII line
// has that bit). Only where simd_path_available(SimdPath::Avx512).
inline constexpr std::uint64_t TAKE_THE_SCALAR_PATH = std::uint64_t{1} << 63;
std::uint64_t gather_line_bytes_avx512(std::string_view text);

}  // namespace korvan
#endif
