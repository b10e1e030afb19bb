#pragma once
// The line filter's classification of bytes by a table look-up per byte:
// the whole of the portable path, and the vector paths' rest of a block
// that is shorter than one of their steps. Internal to the line filter.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "core/gaussian/line_filter_paths.h"

namespace korvan::line_filter_paths::portable_path {

// The classes of data[0, count), count at most 32.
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

// The classes of data[0, count), count at most 64, for the 64-byte scan:
// data[count, count + readable_after) may be read for the items.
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

// The 64-byte classification as the 64-byte scan calls it.
template <bool DashRuns, int PairSets>
struct Classifier {
  explicit Classifier(const LineFilter::Classes& of) : classes(of) {}
  Masks64 operator()(const unsigned char* data, std::size_t count, std::size_t readable_after) const {
    return classify_block<DashRuns, PairSets>(classes, data, count, readable_after);
  }
  const LineFilter::Classes& classes;
};

}  // namespace korvan::line_filter_paths::portable_path
