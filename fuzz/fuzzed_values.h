#pragma once
// Doubles and texts for the engine's fuzz target: mostly the values that
// break arithmetic (NaN, infinities, signed zeros, subnormals, the edges of
// the double range, the limits of exp and cosh), some realistic chemistry,
// and raw bit patterns.

#include <fuzzer/FuzzedDataProvider.h>

#include <cfloat>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace korvan::testing_support {

inline double fuzzed_double(FuzzedDataProvider& in) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  // A table of edge values, grouped by kind, one group a line.
  // clang-format off
  static constexpr double SPECIAL[] = {
      std::numeric_limits<double>::quiet_NaN(), inf, -inf, 0.0, -0.0, 1.0, -1.0, 0.5, 2.0,
      DBL_MIN, -DBL_MIN, DBL_TRUE_MIN, -DBL_TRUE_MIN, DBL_MAX, -DBL_MAX, 1e308, -1e308, 1e-308, 1e-300, 1e300,
      709.78, 710.0, -745.2, 745.2, 1e154, 1e-154,
      298.15, 0.001, 1e-12, 15.0, -10.0, 10.0, 1500.0, -1500.0, 1e9, 1e12, 3.5, 7.0, 627.5095, -76.4, -150.088866};
  // clang-format on
  switch (in.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
    case 1:
      return SPECIAL[in.ConsumeIntegralInRange<std::size_t>(0, std::size(SPECIAL) - 1)];
    case 2:
      return in.ConsumeFloatingPointInRange<double>(-2000.0, 2000.0);
    default: {
      const std::uint64_t bits = in.ConsumeIntegral<std::uint64_t>();
      double value;
      std::memcpy(&value, &bits, sizeof value);
      return value;
    }
  }
}

inline std::string fuzzed_solvent(FuzzedDataProvider& in) {
  static const char* const NAMES[] = {
      "Water", "Benzene", "Gas phase (Air)", "Pentyl ethanoate", "other", " Other\t", "OTHER", "water", "", " Water"};
  if (in.ConsumeBool()) return NAMES[in.ConsumeIntegralInRange<std::size_t>(0, std::size(NAMES) - 1)];
  return in.ConsumeRandomLengthString(24);
}

// A number box as a user might fill it, or any text.
inline std::string fuzzed_box(FuzzedDataProvider& in) {
  static const char* const TEXTS[] = {"",    " ",    "1",   "3.5", " 7 ", "0", "-1", "1e400",  "1e-400", "nan",
                                      "inf", "0x10", "1,5", "+.5", "5.",  ".", "1e", "2.5E+3", "\t1\n"};
  if (in.ConsumeBool()) return TEXTS[in.ConsumeIntegralInRange<std::size_t>(0, std::size(TEXTS) - 1)];
  return in.ConsumeRandomLengthString(32);
}

}  // namespace korvan::testing_support
