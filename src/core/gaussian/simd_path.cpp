#include "core/gaussian/simd_path.h"

#include <atomic>

namespace korvan {
namespace {

bool detect(SimdPath path) {
  switch (path) {
    case SimdPath::Portable:
      return true;
    case SimdPath::Avx2:
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
      return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
#else
      return false;
#endif
    case SimdPath::Avx512:
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
      return detect(SimdPath::Avx2) && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
             __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512vbmi") &&
             __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("gfni");
#else
      return false;
#endif
  }
  return false;
}

SimdPath widest() {
  if (detect(SimdPath::Avx512)) return SimdPath::Avx512;
  if (detect(SimdPath::Avx2)) return SimdPath::Avx2;
  return SimdPath::Portable;
}

// Read on every scan; relaxed, as a test sets it before reading.
std::atomic<SimdPath> current{widest()};

}  // namespace

bool simd_path_available(SimdPath path) { return detect(path); }

SimdPath simd_path() { return current.load(std::memory_order_relaxed); }

void use_simd_path(SimdPath path) {
  while (!detect(path)) path = static_cast<SimdPath>(static_cast<int>(path) - 1);
  current.store(path, std::memory_order_relaxed);
}

SimdPath widest_simd_path() { return widest(); }

std::string_view simd_path_name(SimdPath path) {
  switch (path) {
    case SimdPath::Portable:
      return "Portable";
    case SimdPath::Avx2:
      return "Avx2";
    case SimdPath::Avx512:
      return "Avx512";
  }
  return "Portable";
}

}  // namespace korvan
