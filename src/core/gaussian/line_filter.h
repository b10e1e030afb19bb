#pragma once
// The reader's first look at the lines of a block: where each ends, and
// whether it can matter at all. A line matters when it holds one of a few
// chosen bytes (the rarest byte of each active attribute and of the texts
// that open a job, and every byte above 0x7F, which needs a UTF-8 check),
// when it holds one of a few chosen pairs or triples of adjacent bytes (the
// last may be the line's end), when it holds four dashes in a row (with
// `dash_runs`: every line holding an eight-byte word of dashes does), or when
// it holds no digit and one of a second set of bytes. Most lines of an output
// are rows of numbers that hold none of them; they are counted and passed
// over without the per-byte table of the full byte mask.
//
// The test is exact for the bytes it is given, so it only ever lets more
// lines through than a full byte mask would: the reader stays exact. Pairs
// and triples go to sixteen buckets (eight on the AVX2 path, where the path
// in use when the filter is made counts), each a product of byte sets, so
// beyond that many items a few others are let through too. Bytes 0x10-0x1F are let
// through too (they share a class with bytes above 0x7F).
// With AVX2 the bytes are classified 32 at a time by two nibble look-ups
// (one on the low four bits, one on the high four); with AVX-512 (VBMI) 64
// at a time by one look-up in a table of the 128 ASCII bytes built from the
// same nibble tables; elsewhere a table look-up per byte gives the same bit
// masks to the same line logic (simd_path.h picks the path; each is a file
// of its own, see line_filter_paths.h).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace korvan {

class LineFilter {
 public:
  // A filter that lets every line through.
  LineFilter();

  // `any_of`: a line holding one of these bytes matters. `no_digit_with`: a
  // line holding no digit matters when it holds one of these bytes (or, with
  // `no_digit_alone`, whatever it holds). `dash_runs`: a line holding four
  // dashes in a row matters. `pairs`: two bytes each, one after the other;
  // a line holding one of them matters ('\n' as the second byte stands for
  // the line's end, LF or CR). `triples`: the same with three bytes each; a
  // line end may only be the third.
  LineFilter(std::string_view any_of, std::string_view no_digit_with, bool no_digit_alone, bool dash_runs,
             std::string_view pairs = {}, std::string_view triples = {});

  bool lets_every_line() const { return every_line_; }

  // From `from`, the lines of data[from, size) that do not matter are passed
  // over and counted. Stops at the first line that matters or is longer than
  // `max_line` (found: its start, and its end, the CR or LF), or at the start
  // of a line that has no end before `size`. A line's CR LF ends it once.
  struct Scan {
    bool found = false;
    std::size_t line_start = 0;
    std::size_t line_end = 0;
    bool cr_at_end = false;  // the last line passed over ended in the last byte, a CR
    long long passed_over = 0;
  };
  Scan next_line(const char* data, std::size_t from, std::size_t size, std::size_t max_line) const;

  // Whether a whole line (its line ends ignored) matters.
  bool matters(std::string_view line) const;

  // What the scan reads: the class tables and the terms.
  struct Classes {
    // Classes in the nibble look-ups: bit 0 the line ends (CR, LF); bit 1
    // bytes 0x10-0x1F and above 0x7F; bits 2-7 the chosen bytes of
    // 0x20-0x2F ... 0x70-0x7F. A byte is in a class when
    // low[b & 15] & high[b >> 4] holds its bit.
    static constexpr std::uint8_t LINE_END = 0x01;
    static constexpr std::uint8_t CHOSEN = 0xFE;
    // The per-byte table of the portable path.
    static constexpr std::uint8_t T_END = 0x01, T_CHOSEN = 0x02, T_DIGIT = 0x04, T_COMPANION = 0x08, T_DASH = 0x10;

    bool no_digit_alone = false;
    alignas(16) std::array<std::uint8_t, 16> low{};
    alignas(16) std::array<std::uint8_t, 16> high{};
    alignas(16) std::array<std::uint8_t, 16> companion_low{};  // the same for `no_digit_with`
    alignas(16) std::array<std::uint8_t, 16> companion_high{};
    std::array<std::uint8_t, 256> table{};
    // The buckets of pairs and triples, eight to a set: a triple (a, b, c)
    // of bucket k of set s holds bit k in first_low[s][a & 15] &
    // first_high[s][a >> 4], in second_low[s][b & 15] & second_high[s][b >> 4]
    // and in third_low[s][c & 15] & third_high[s][c >> 4] (for a pair, every
    // c does); and per byte, bit 8 s + k in first[a], second[b], third[c].
    struct PairSet {
      alignas(16) std::array<std::uint8_t, 16> first_low{};
      alignas(16) std::array<std::uint8_t, 16> first_high{};
      alignas(16) std::array<std::uint8_t, 16> second_low{};
      alignas(16) std::array<std::uint8_t, 16> second_high{};
      alignas(16) std::array<std::uint8_t, 16> third_low{};
      alignas(16) std::array<std::uint8_t, 16> third_high{};
    };
    std::array<PairSet, 2> pair_sets{};
    std::array<std::uint16_t, 256> first{};
    std::array<std::uint16_t, 256> second{};
    std::array<std::uint16_t, 256> third{};
    std::uint16_t any_third = 0;  // the buckets of pairs, which take any third byte
    // The same classes and pair sets of the 128 ASCII bytes, one byte each.
    alignas(64) std::array<std::uint8_t, 128> ascii{};
    alignas(64) std::array<std::array<std::uint8_t, 128>, 2> ascii_first{};
    alignas(64) std::array<std::array<std::uint8_t, 128>, 2> ascii_second{};
    alignas(64) std::array<std::array<std::uint8_t, 128>, 2> ascii_third{};
  };

 private:
  bool every_line_ = true;
  bool no_digit_term_ = false;  // `no_digit_with` or `no_digit_alone` was given
  bool dash_runs_ = false;
  int pair_sets_ = 0;  // the sets of eight pair buckets in use
  Classes classes_;
};

}  // namespace korvan
