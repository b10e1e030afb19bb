#include "core/gaussian/log_line.h"

#include <array>

#include "core/gaussian/line_bytes_avx512.h"
#include "core/gaussian/simd_path.h"

namespace korvan {

ByteSet line_bytes(std::uint64_t gathered) {
  using namespace byte_mask_detail;
  if (!(gathered & (std::uint64_t{1} << DIGIT_BIT))) gathered |= std::uint64_t{1} << NO_DIGIT_BIT;
  return ByteSet::of_bits(gathered);
}

namespace {

// The tracked items of two and three bytes by their order among those items,
// so that the item tables are small: bit j of AT[0][a] & AT[1][b] & AT[2][c]
// for item j at bytes a, b, c (a pair takes any c).
struct ItemTables {
  std::array<std::array<std::uint32_t, 256>, 3> at{};
  std::array<std::uint64_t, 32> bit{};  // the ByteSet bit of item j
};

constexpr ItemTables make_item_tables() {
  using namespace byte_mask_detail;
  ItemTables tables;
  std::size_t j = 0;
  for (std::size_t i = 0; i < TRACKED.size(); ++i) {
    if (TRACKED[i].size() < 2) continue;
    for (std::size_t place = 0; place < 3; ++place)
      for (unsigned byte = 0; byte < 256; ++byte)
        if (ITEM_AT[place][byte] & tracked_bit(i)) tables.at[place][byte] |= std::uint32_t{1} << j;
    tables.bit[j++] = tracked_bit(i);
  }
  return tables;
}

constexpr std::size_t item_count() {
  std::size_t count = 0;
  for (std::string_view item : byte_mask_detail::TRACKED) count += item.size() >= 2;
  return count;
}
static_assert(item_count() <= 32, "the item tables hold 32 items");

constexpr ItemTables ITEMS = make_item_tables();

std::uint64_t item_set(std::uint32_t found) {
  std::uint64_t bits = 0;
  for (; found != 0; found &= found - 1) bits |= ITEMS.bit[static_cast<std::size_t>(__builtin_ctz(found))];
  return bits;
}

}  // namespace

ByteSet line_bytes(std::string_view text) {
#ifdef KORVAN_LINE_BYTES_AVX512
  if (simd_path() == SimdPath::Avx512) {
    const std::uint64_t gathered = gather_line_bytes_avx512(text);
    if (gathered != TAKE_THE_SCALAR_PATH) return line_bytes(gathered);
  }
#endif
  // Eight bytes a round into independent accumulators: one table look-up per
  // byte and no chain of dependent stores; the items by three smaller
  // look-ups per byte. The last bytes go through the same round from a copy
  // padded with NUL bytes, which have no bit and are no item's first or
  // second byte.
  const auto& bits = byte_mask_detail::BITS;
  const auto& first = ITEMS.at[0];
  const auto& second = ITEMS.at[1];
  const auto& third = ITEMS.at[2];
  std::uint64_t a = 0, b = 0, c = 0, d = 0, dash_word = 0;
  std::uint32_t items = 0;
  // p[0, 10) readable.
  auto round = [&](const unsigned char* p) {
    a |= bits[p[0]] | bits[p[4]];
    b |= bits[p[1]] | bits[p[5]];
    c |= bits[p[2]] | bits[p[6]];
    d |= bits[p[3]] | bits[p[7]];
    std::uint32_t found = 0;
    for (int i = 0; i < 8; ++i) found |= first[p[i]] & second[p[i + 1]] & third[p[i + 2]];
    items |= found;
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    if (word == byte_mask_detail::EIGHT_DASHES) dash_word = byte_mask_detail::DASH_WORD;
  };
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  for (; end - p >= 10; p += 8) round(p);
  if (p < end) {
    unsigned char last[18] = {};
    std::memcpy(last, p, static_cast<std::size_t>(end - p));
    round(last);
    if (end - p > 8) round(last + 8);
  }
  return line_bytes(a | b | c | d | dash_word | item_set(items));
}

}  // namespace korvan
