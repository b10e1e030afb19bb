#include "core/gaussian/log_line.h"

namespace korvan {

ByteSet line_bytes(std::uint64_t gathered) {
  using namespace byte_mask_detail;
  if (!(gathered & (std::uint64_t{1} << DIGIT_BIT))) gathered |= std::uint64_t{1} << NO_DIGIT_BIT;
  return ByteSet::of_bits(gathered);
}

std::uint64_t pair_bits(std::string_view text) {
  using namespace byte_mask_detail;
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  std::uint64_t pairs = 0;
  for (std::size_t i = 1; i < text.size(); ++i) pairs |= PAIR_FIRST[p[i - 1]] & PAIR_SECOND[p[i]];
  return pairs;
}

ByteSet line_bytes(std::string_view text) {
  // Eight bytes a round into independent accumulators: one table look-up per
  // byte and no chain of dependent stores. The last bytes go through the same
  // round from a copy padded with blanks, which have no bit.
  const auto& bits = byte_mask_detail::BITS;
  std::uint64_t a = 0, b = 0, c = 0, d = 0, dash_word = 0;
  auto round = [&](const unsigned char* p) {
    a |= bits[p[0]] | bits[p[4]];
    b |= bits[p[1]] | bits[p[5]];
    c |= bits[p[2]] | bits[p[6]];
    d |= bits[p[3]] | bits[p[7]];
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    if (word == byte_mask_detail::EIGHT_DASHES) dash_word = byte_mask_detail::DASH_WORD;
  };
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  for (; end - p >= 8; p += 8) round(p);
  if (p < end) {
    unsigned char last[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    std::memcpy(last, p, static_cast<std::size_t>(end - p));
    round(last);
  }
  return line_bytes(a | b | c | d | dash_word | pair_bits(text));
}

}  // namespace korvan
