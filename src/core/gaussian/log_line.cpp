#include "core/gaussian/log_line.h"

namespace korvan {

LogLine::LogLine(std::string_view text) : text_(text) {
  // Four independent accumulators: one table look-up per byte, no chain of
  // dependent stores.
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  const auto& bits = byte_mask_detail::BITS;
  std::uint64_t a = 0, b = 0, c = 0, d = 0;
  for (; end - p >= 4; p += 4) {
    a |= bits[p[0]];
    b |= bits[p[1]];
    c |= bits[p[2]];
    d |= bits[p[3]];
  }
  for (; p < end; ++p) a |= bits[*p];
  bytes_ = ByteSet::of_bits(a | b | c | d);
}

}  // namespace korvan
