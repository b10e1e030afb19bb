#include "core/gaussian/line_filter.h"

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "core/gaussian/line_filter_paths.h"
#include "core/gaussian/simd_path.h"

namespace korvan {
namespace {

// The bucket bit of a byte's high nibble: 0 for control bytes (only the
// line ends are put there), 1 for 0x10-0x1F and everything above 0x7F, 2-7
// for the printable ranges 0x20-0x7F.
constexpr std::uint8_t high_bucket(unsigned high) {
  if (high == 0) return 0x01;
  if (high == 1 || high >= 8) return 0x02;
  return static_cast<std::uint8_t>(1u << high);
}

// The nibbles of the bytes of a pair bucket: bit n of a set for nibble n.
struct Bucket {
  // low[place], high[place]: the nibbles of the bytes at each place of the
  // bucket's items; a pair takes every byte at the third place.
  std::array<std::uint16_t, 3> low{}, high{};
  // How many triples the bucket lets through: the product of its byte sets.
  long long size() const {
    long long product = 1;
    for (std::size_t place = 0; place < 3; ++place)
      product *= __builtin_popcount(low[place]) * __builtin_popcount(high[place]);
    return product;
  }
  Bucket merged(const Bucket& other) const {
    Bucket bucket;
    for (std::size_t place = 0; place < 3; ++place) {
      bucket.low[place] = static_cast<std::uint16_t>(low[place] | other.low[place]);
      bucket.high[place] = static_cast<std::uint16_t>(high[place] | other.high[place]);
    }
    return bucket;
  }
};

// One bucket per pair and per triple, then the two whose merger lets the
// fewest triples through are merged until `most` are left.
std::vector<Bucket> item_buckets(std::string_view pairs, std::string_view triples, std::size_t most) {
  std::vector<Bucket> buckets;
  const auto add = [&buckets](std::string_view item) {
    Bucket bucket;
    for (std::size_t place = 0; place < 3; ++place) {
      if (place >= item.size()) {  // any byte
        bucket.low[place] = bucket.high[place] = 0xFFFF;
        continue;
      }
      const auto byte = static_cast<unsigned char>(item[place]);
      if (byte == '\n') {  // the line's end: LF or CR
        bucket.low[place] = static_cast<std::uint16_t>((1u << '\n') | (1u << '\r'));
        bucket.high[place] = 1;
      } else {
        bucket.low[place] = static_cast<std::uint16_t>(1u << (byte & 15));
        bucket.high[place] = static_cast<std::uint16_t>(1u << (byte >> 4));
      }
    }
    buckets.push_back(bucket);
  };
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) add(pairs.substr(i, 2));
  for (std::size_t i = 0; i + 2 < triples.size(); i += 3) add(triples.substr(i, 3));
  while (buckets.size() > most) {
    // A merger can let through fewer triples than the two buckets did apart
    // (the same item twice, as an opener's item that an attribute watches
    // too, or a triple that a pair holds): those go first.
    std::size_t best_a = 0, best_b = 1;
    long long best = std::numeric_limits<long long>::max();
    for (std::size_t a = 0; a < buckets.size(); ++a)
      for (std::size_t b = a + 1; b < buckets.size(); ++b) {
        const long long grown = buckets[a].merged(buckets[b]).size() - buckets[a].size() - buckets[b].size();
        if (grown < best) {
          best = grown;
          best_a = a;
          best_b = b;
        }
      }
    buckets[best_a] = buckets[best_a].merged(buckets[best_b]);
    buckets.erase(buckets.begin() + static_cast<std::ptrdiff_t>(best_b));
  }
  return buckets;
}

}  // namespace

LineFilter::LineFilter() : LineFilter({}, {}, false, false) { every_line_ = true; }

LineFilter::LineFilter(std::string_view any_of, std::string_view no_digit_with, bool no_digit_alone, bool dash_runs,
                       std::string_view pairs, std::string_view triples)
    : every_line_(false),
      no_digit_term_(no_digit_alone || !no_digit_with.empty()),
      dash_runs_(dash_runs),
      pair_sets_(0) {
  Classes& c = classes_;
  c.no_digit_alone = no_digit_alone;
  for (unsigned high = 0; high < 16; ++high) c.high[high] = high_bucket(high);
  for (unsigned low = 0; low < 16; ++low) c.low[low] = 0x02;  // 0x10-0x1F, 0x80-0xFF
  c.low['\n'] |= Classes::LINE_END;
  c.low['\r'] |= Classes::LINE_END;
  for (char ch : any_of) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte >= 0x20 && byte < 0x80) c.low[byte & 15] |= high_bucket(byte >> 4);
  }
  for (unsigned high = 2; high < 8; ++high) c.companion_high[high] = high_bucket(high);
  for (char ch : no_digit_with) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte >= 0x20 && byte < 0x80) c.companion_low[byte & 15] |= high_bucket(byte >> 4);
  }
  for (unsigned byte = 0; byte < 256; ++byte) {
    const std::uint8_t found = c.low[byte & 15] & c.high[byte >> 4];
    c.table[byte] = static_cast<std::uint8_t>(
        (found == Classes::LINE_END ? Classes::T_END : 0) | (found & Classes::CHOSEN ? Classes::T_CHOSEN : 0) |
        (byte >= '0' && byte <= '9' ? Classes::T_DIGIT : 0) |
        (c.companion_low[byte & 15] & c.companion_high[byte >> 4] ? Classes::T_COMPANION : 0) |
        (byte == '-' ? Classes::T_DASH : 0));
  }
  // Each set of eight buckets costs the AVX2 path six more nibble look-ups
  // per 32 bytes, as much as the rest of its classes: there one set, a little
  // coarser, reads faster than two (the corpus: 8 % less time, with more
  // lines stopping the scan).
  const std::vector<Bucket> buckets = item_buckets(pairs, triples, simd_path() == SimdPath::Avx2 ? 8 : 16);
  pair_sets_ = static_cast<int>((buckets.size() + 7) / 8);
  for (std::size_t k = 0; k < buckets.size(); ++k) {
    Classes::PairSet& set = c.pair_sets[k / 8];
    const auto bit = static_cast<std::uint8_t>(1u << (k % 8));
    const Bucket& bucket = buckets[k];
    for (unsigned n = 0; n < 16; ++n) {
      if (bucket.low[0] >> n & 1) set.first_low[n] |= bit;
      if (bucket.high[0] >> n & 1) set.first_high[n] |= bit;
      if (bucket.low[1] >> n & 1) set.second_low[n] |= bit;
      if (bucket.high[1] >> n & 1) set.second_high[n] |= bit;
      if (bucket.low[2] >> n & 1) set.third_low[n] |= bit;
      if (bucket.high[2] >> n & 1) set.third_high[n] |= bit;
    }
    if (bucket.low[2] == 0xFFFF && bucket.high[2] == 0xFFFF) c.any_third |= static_cast<std::uint16_t>(1u << k);
  }
  for (unsigned byte = 0; byte < 256; ++byte)
    for (int s = 0; s < 2; ++s) {
      const Classes::PairSet& set = c.pair_sets[static_cast<std::size_t>(s)];
      const auto in = [byte](const std::array<std::uint8_t, 16>& low, const std::array<std::uint8_t, 16>& high) {
        return static_cast<unsigned>(low[byte & 15] & high[byte >> 4]);
      };
      c.first[byte] |= static_cast<std::uint16_t>(in(set.first_low, set.first_high) << (8 * s));
      c.second[byte] |= static_cast<std::uint16_t>(in(set.second_low, set.second_high) << (8 * s));
      c.third[byte] |= static_cast<std::uint16_t>(in(set.third_low, set.third_high) << (8 * s));
    }
  for (unsigned byte = 0; byte < 128; ++byte) {
    c.ascii[byte] = c.low[byte & 15] & c.high[byte >> 4];
    for (std::size_t s = 0; s < 2; ++s) {
      c.ascii_first[s][byte] = static_cast<std::uint8_t>(c.first[byte] >> (8 * s));
      c.ascii_second[s][byte] = static_cast<std::uint8_t>(c.second[byte] >> (8 * s));
      c.ascii_third[s][byte] = static_cast<std::uint8_t>(c.third[byte] >> (8 * s));
    }
  }
}

LineFilter::Scan LineFilter::next_line(const char* text, std::size_t from, std::size_t size,
                                       std::size_t max_line) const {
  namespace paths = line_filter_paths;
  const auto* data = reinterpret_cast<const unsigned char*>(text);
  const paths::Terms terms{every_line_, no_digit_term_, dash_runs_, pair_sets_};
  // Lines up to 64 bytes long fit a chunk of the 64-byte scan, which looks
  // only at the first line end of each chunk for a line that is too long.
  const bool skip = !every_line_ && !no_digit_term_ && max_line >= 64;
#ifdef KORVAN_LINE_FILTER_AVX2
  switch (simd_path()) {
    case SimdPath::Avx512:
      return skip ? paths::avx512_skip(classes_, terms, data, from, size, max_line)
                  : paths::avx512_lines(classes_, terms, data, from, size, max_line);
    case SimdPath::Avx2:
      return skip ? paths::avx2_skip(classes_, terms, data, from, size, max_line)
                  : paths::avx2_lines(classes_, terms, data, from, size, max_line);
    case SimdPath::Portable:
      break;
  }
#endif
  return skip ? paths::portable_skip(classes_, terms, data, from, size, max_line)
              : paths::portable_lines(classes_, terms, data, from, size, max_line);
}

bool LineFilter::matters(std::string_view line) const {
  if (every_line_) return true;
  // The line's ends (a CR made a LF at its end) only split it into pieces
  // that are tested as one line: the bytes between them count together.
  std::string joined;
  joined.reserve(line.size());
  for (char c : line)
    if (c != '\n' && c != '\r') joined += c;
  joined += '\n';
  const Scan scan = next_line(joined.data(), 0, joined.size(), joined.size());
  return scan.found;
}

}  // namespace korvan
