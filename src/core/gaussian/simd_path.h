#pragma once
// Which instructions the reader's byte scans (the line filter, the byte mask
// of a line) run on. Every path gives the same results; the widest one the
// processor has is used unless a test or a benchmark asks for another.

#include <string_view>

namespace korvan {

enum class SimdPath {
  Portable,  // a table look-up per byte; any processor
  Avx2,      // 32 bytes a step by nibble look-ups; x86-64 with AVX2 and POPCNT
  Avx512,    // 64 bytes a step by 128-entry byte look-ups; AVX-512 F, BW, VL, VBMI and GFNI as well
};

bool simd_path_available(SimdPath path);
// The path the scans take now.
SimdPath simd_path();
// Asks for a path; one that this processor lacks gives the widest it has
// below it.
void use_simd_path(SimdPath path);
SimdPath widest_simd_path();
// "Portable", "Avx2", "Avx512": for test and benchmark names.
std::string_view simd_path_name(SimdPath path);

}  // namespace korvan
