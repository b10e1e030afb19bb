#pragma once
// The letters a text holds, one bit each: a line that lacks a letter of a
// trigger text cannot contain the text, so most tests of a line of numbers
// are decided without a search. Two marks do the same for frames of dashes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace korvan {

namespace letter_set_detail {

// Each letter has a bit of its own, in the order of LETTERS: from the rarest
// to the commonest in English text, a capital before its small letter, so
// that the lowest bit of a set is its rarest member. The other bytes of 0x40-0x7E share bit 0, and DEL
// and every byte above 0x7F bit 63, which sends the line to the UTF-8 check.
// Digits, blanks and signs below 0x40 have none. Two marks of a whole line
// come before the letters: DASH_WORD, one of the line's eight-byte words
// counted from its start is all dashes (every line that holds fifteen dashes
// in a row has one), and BLANK_DASH, the line starts with a blank and a dash.
inline constexpr std::string_view LETTERS = "ZQJXKVBPYGFWMUCLDRHSNIOATEzqjxkvbpygfwmucldrhsnioate";
inline constexpr int OTHER_SIGN_BIT = 0;
inline constexpr int DASH_WORD_BIT = 1;
inline constexpr int BLANK_DASH_BIT = 2;
inline constexpr int FIRST_LETTER_BIT = 3;
inline constexpr int NON_ASCII_BIT = 63;
inline constexpr std::size_t DASH_WORD_RUN = 15;

constexpr std::array<std::uint64_t, 256> make_bits() {
  static_assert(FIRST_LETTER_BIT + LETTERS.size() <= NON_ASCII_BIT);
  std::array<std::uint64_t, 256> bits{};
  for (unsigned byte = 0x40; byte < 0x7F; ++byte) bits[byte] = std::uint64_t{1} << OTHER_SIGN_BIT;
  for (std::size_t i = 0; i < LETTERS.size(); ++i)
    bits[static_cast<unsigned char>(LETTERS[i])] = std::uint64_t{1} << (FIRST_LETTER_BIT + i);
  for (unsigned byte = 0x7F; byte < 256; ++byte) bits[byte] = std::uint64_t{1} << NON_ASCII_BIT;
  return bits;
}
inline constexpr std::array<std::uint64_t, 256> BITS = make_bits();

}  // namespace letter_set_detail

class LetterSet {
 public:
  constexpr LetterSet() = default;
  // What every line containing the fixed text holds.
  constexpr explicit LetterSet(std::string_view text) {
    std::size_t dashes = 0;
    for (char c : text) {
      bits_ |= letter_set_detail::BITS[static_cast<unsigned char>(c)];
      dashes = c == '-' ? dashes + 1 : 0;
      if (dashes >= letter_set_detail::DASH_WORD_RUN) bits_ |= std::uint64_t{1} << letter_set_detail::DASH_WORD_BIT;
    }
  }
  // The mark of a line that starts with a blank and a dash (a whole-line
  // frame of dashes has it).
  static constexpr LetterSet blank_dash_start() {
    return of_bits(std::uint64_t{1} << letter_set_detail::BLANK_DASH_BIT);
  }
  static constexpr LetterSet of_bits(std::uint64_t bits) {
    LetterSet set;
    set.bits_ = bits;
    return set;
  }
  constexpr std::uint64_t bits() const { return bits_; }

  constexpr bool covers(const LetterSet& other) const { return (bits_ & other.bits_) == other.bits_; }
  constexpr bool intersects(const LetterSet& other) const { return (bits_ & other.bits_) != 0; }
  constexpr bool empty() const { return bits_ == 0; }
  // The rarest member alone: a mark, else the rarest letter.
  constexpr LetterSet rarest() const { return of_bits(bits_ & (~bits_ + 1)); }
  constexpr bool has_non_ascii() const { return (bits_ >> letter_set_detail::NON_ASCII_BIT) & 1; }
  constexpr LetterSet operator|(const LetterSet& other) const { return of_bits(bits_ | other.bits_); }
  constexpr LetterSet operator&(const LetterSet& other) const { return of_bits(bits_ & other.bits_); }

 private:
  std::uint64_t bits_ = 0;
};

// The letters and marks of a line: those of LetterSet(text) and the
// BLANK_DASH mark, gathered eight bytes a round into independent
// accumulators.
LetterSet letters_of(std::string_view text);

}  // namespace korvan
