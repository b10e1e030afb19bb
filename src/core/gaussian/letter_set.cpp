#include "core/gaussian/letter_set.h"

#include <cstring>

namespace korvan {

LetterSet letters_of(std::string_view text) {
  using namespace letter_set_detail;
  constexpr std::uint64_t EIGHT_DASHES = 0x2D2D2D2D2D2D2D2DULL;
  // A byte below 0x40 (a digit, a blank, a sign) has no bit: a word of such
  // bytes, most of a line of numbers, costs one test.
  constexpr std::uint64_t HIGH_BYTES = 0xC0C0C0C0C0C0C0C0ULL;
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t size = text.size();
  std::uint64_t a = 0, b = 0, marks = 0;
  if (size >= 2 && p[0] == ' ' && p[1] == '-') marks = std::uint64_t{1} << BLANK_DASH_BIT;
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, p + i, 8);
    if ((word & HIGH_BYTES) == 0) {
      if (word == EIGHT_DASHES) marks |= std::uint64_t{1} << DASH_WORD_BIT;
      continue;
    }
    a |= BITS[p[i]] | BITS[p[i + 2]] | BITS[p[i + 4]] | BITS[p[i + 6]];
    b |= BITS[p[i + 1]] | BITS[p[i + 3]] | BITS[p[i + 5]] | BITS[p[i + 7]];
  }
  for (; i < size; ++i) a |= BITS[p[i]];
  return LetterSet::of_bits(a | b | marks);
}

}  // namespace korvan
