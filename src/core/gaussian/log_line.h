#pragma once
// One line of a Gaussian output as the attributes see it, with a mask of the
// bytes it holds so that most substring tests are decided without a search:
// a line of numbers holds none of the letters of any trigger text.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace korvan {

namespace byte_mask_detail {

// The bytes, pairs and triples of adjacent bytes of the attributes' trigger
// texts that are worth a bit, the rarest in Gaussian output first: the share
// of the lines of the corpus that hold them ranges from 0.008 % ("%c") and
// 0.05 % ("%") through 1.4 % ("ei"), 2.1 % ("-\n", a dash that ends its
// line) and 5 % ("T") to 28 % ("e") and 53 % ("-"). A pair is far rarer than
// the bytes it is made of, and a triple than its pairs: a line must hold a
// text's rarest item to reach its attribute, so the triples are those of the
// texts that are looked for all through a job, where every pair of the text
// is in thousands of lines ("Initial command:" by "nd:" in 51 lines of the
// corpus against 6,496 for "co", "Normal termination" by "n o" in 142
// against 5,048 for " t", "Thermochemistry" by "moc" in 28 against 4,345
// for "em"). Blanks and the line feed alone are in nearly every line and get
// none; bytes of other texts get none either, which only makes the mask less
// selective. A line feed is only ever the last byte of an item.
inline constexpr std::array<std::string_view, 60> TRACKED = {
    "%c",  "%",   "#",  "agi", "moc", "Tem", "nd:", "1 =", "pt ", "ro-", "c a", "Pop", "n o", "l t", "cor",
    "ne:", "uen", "Mu", "o-",  "Ch",  "e:",  "nk",  "eq",  "z",   "q",   "ei",  "em",  "-\n", "k",   "co",
    "L",   " t",  "B",  "Z",   "G",   "b",   "T",   "P",   "F",   "N",   "y",   "f",   "M",   ":",   "h",
    "v",   "I",   "S",  "p",   "E",   "d",   "m",   "g",   "A",   "c",   "u",   "C",   "=",   "l",   "s"};

// Two marks of a whole line: bit 0, DASH_WORD: one of the line's eight-byte
// words, counted from its start, is all dashes; every line that holds
// fifteen dashes in a row has one (a dash alone is in half of the lines, as
// a minus sign). The tracked items take the bits from 1 on; then NO_DIGIT:
// the line holds no digit. Bit 62 marks a digit, bit 63 a byte above 0x7F
// (the line needs a UTF-8 check).
inline constexpr int DASH_WORD_BIT = 0;
inline constexpr int FIRST_TRACKED_BIT = 1;
inline constexpr int NO_DIGIT_BIT = FIRST_TRACKED_BIT + static_cast<int>(TRACKED.size());
inline constexpr int DIGIT_BIT = 62;
inline constexpr int NON_ASCII_BIT = 63;
inline constexpr std::size_t DASH_WORD_RUN = 15;

constexpr std::uint64_t tracked_bit(std::size_t i) { return std::uint64_t{1} << (i + FIRST_TRACKED_BIT); }

constexpr std::array<std::uint64_t, 256> make_bits() {
  static_assert(NO_DIGIT_BIT < DIGIT_BIT);
  std::array<std::uint64_t, 256> bits{};
  for (std::size_t i = 0; i < TRACKED.size(); ++i)
    if (TRACKED[i].size() == 1) bits[static_cast<unsigned char>(TRACKED[i][0])] = tracked_bit(i);
  for (char digit = '0'; digit <= '9'; ++digit) bits[static_cast<unsigned char>(digit)] = std::uint64_t{1} << DIGIT_BIT;
  for (std::size_t byte = 0x80; byte < 256; ++byte) bits[byte] = std::uint64_t{1} << NON_ASCII_BIT;
  return bits;
}

inline constexpr std::array<std::uint64_t, 256> BITS = make_bits();

// The items of two and three bytes by the byte at each of their places: a
// text holds item k at i when ITEM_AT[0][t[i]] & ITEM_AT[1][t[i + 1]] &
// ITEM_AT[2][t[i + 2]] has bit k. A pair takes any third byte, and so does
// every item past the text's end (ITEM_PAST_END: the pairs alone).
constexpr std::array<std::array<std::uint64_t, 256>, 3> make_item_bits() {
  std::array<std::array<std::uint64_t, 256>, 3> bits{};
  for (std::size_t i = 0; i < TRACKED.size(); ++i) {
    if (TRACKED[i].size() < 2) continue;
    for (std::size_t place = 0; place < 3; ++place) {
      if (place < TRACKED[i].size())
        bits[place][static_cast<unsigned char>(TRACKED[i][place])] |= tracked_bit(i);
      else
        for (auto& any : bits[place]) any |= tracked_bit(i);
    }
  }
  return bits;
}
inline constexpr std::array<std::array<std::uint64_t, 256>, 3> ITEM_AT = make_item_bits();

constexpr std::uint64_t pair_bits() {
  std::uint64_t bits = 0;
  for (std::size_t i = 0; i < TRACKED.size(); ++i)
    if (TRACKED[i].size() == 2) bits |= tracked_bit(i);
  return bits;
}
inline constexpr std::uint64_t ITEM_PAST_END = pair_bits();

inline constexpr std::uint64_t DASH_WORD = std::uint64_t{1} << DASH_WORD_BIT;
inline constexpr std::uint64_t EIGHT_DASHES = 0x2D2D2D2D2D2D2D2DULL;

}  // namespace byte_mask_detail

// A set of tracked bytes. Holding a text implies holding every tracked byte
// of it, so a line whose mask does not cover a needle's cannot contain it.
class ByteSet {
 public:
  constexpr ByteSet() = default;
  // The bytes that every line containing `text` holds.
  constexpr explicit ByteSet(std::string_view text) {
    using byte_mask_detail::ITEM_AT;
    std::size_t dashes = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
      bits_ |=
          ITEM_AT[0][static_cast<unsigned char>(text[i])] & ITEM_AT[1][static_cast<unsigned char>(text[i + 1])] &
          (i + 2 < text.size() ? ITEM_AT[2][static_cast<unsigned char>(text[i + 2])] : byte_mask_detail::ITEM_PAST_END);
    for (char c : text) {
      bits_ |= byte_mask_detail::BITS[static_cast<unsigned char>(c)];
      dashes = c == '-' ? dashes + 1 : 0;
      if (dashes >= byte_mask_detail::DASH_WORD_RUN) bits_ |= byte_mask_detail::DASH_WORD;
    }
  }
  // A line that holds no digit.
  static constexpr ByteSet no_digit() { return of_bits(std::uint64_t{1} << byte_mask_detail::NO_DIGIT_BIT); }
  static constexpr ByteSet of_bits(std::uint64_t bits) {
    ByteSet set;
    set.bits_ = bits;
    return set;
  }
  constexpr std::uint64_t bits() const { return bits_; }

  constexpr bool covers(const ByteSet& other) const { return (bits_ & other.bits_) == other.bits_; }
  constexpr bool intersects(const ByteSet& other) const { return (bits_ & other.bits_) != 0; }
  constexpr bool empty() const { return bits_ == 0; }
  // The rarest member alone.
  constexpr ByteSet rarest() const { return of_bits(bits_ & (~bits_ + 1)); }
  constexpr bool has_non_ascii() const { return (bits_ >> byte_mask_detail::NON_ASCII_BIT) & 1; }
  constexpr ByteSet operator|(const ByteSet& other) const { return of_bits(bits_ | other.bits_); }
  constexpr ByteSet operator&(const ByteSet& other) const { return of_bits(bits_ & other.bits_); }

 private:
  std::uint64_t bits_ = 0;
};

// The byte of a set that holds one tracked byte alone; 0 for any other set
// (a mark, a pair, a digit, several bytes).
constexpr char tracked_byte(ByteSet one) {
  for (std::size_t i = 0; i < byte_mask_detail::TRACKED.size(); ++i)
    if (byte_mask_detail::TRACKED[i].size() == 1 && one.bits() == byte_mask_detail::tracked_bit(i))
      return byte_mask_detail::TRACKED[i][0];
  return 0;
}

// The text of a set that holds one tracked item of two or three bytes
// alone; empty for any other set.
constexpr std::string_view tracked_item(ByteSet one) {
  for (std::size_t i = 0; i < byte_mask_detail::TRACKED.size(); ++i)
    if (byte_mask_detail::TRACKED[i].size() >= 2 && one.bits() == byte_mask_detail::tracked_bit(i))
      return byte_mask_detail::TRACKED[i];
  return {};
}

// A fixed text that attributes look for in lines. The search starts from its
// rarest byte (the anchor), so that a line full of blanks and digits is
// passed over with a few memchr calls.
struct Needle {
  constexpr explicit Needle(std::string_view needle) : text(needle), bytes(needle), anchor(rarest_position(needle)) {}

  // True when `haystack` contains the text.
  bool found_in(std::string_view haystack) const {
    if (text.empty()) return true;
    if (haystack.size() < text.size()) return false;
    const char anchor_byte = text[anchor];
    const char* data = haystack.data();
    // The anchor of a match lies in [anchor, anchor + size - text.size()].
    const char* from = data + anchor;
    const char* last = data + anchor + (haystack.size() - text.size());
    while (from <= last) {
      const void* hit = std::memchr(from, anchor_byte, static_cast<std::size_t>(last - from) + 1);
      if (!hit) return false;
      const char* at = static_cast<const char*>(hit);
      const char* start = at - anchor;
      // Most hits fail at the byte after the anchor (a minus sign before a
      // digit).
      if ((anchor + 1 == text.size() || at[1] == text[anchor + 1]) && std::memcmp(start, text.data(), text.size()) == 0)
        return true;
      from = at + 1;
    }
    return false;
  }

  std::string_view text;
  ByteSet bytes;
  std::size_t anchor;  // position in `text` of the byte the search looks for

 private:
  // How common a byte is in Gaussian output, roughly: blanks and numbers
  // everywhere, lower-case text often, capitals and signs seldom.
  static constexpr int commonness(char c) {
    if (c == ' ') return 6;
    if (c >= '0' && c <= '9') return 5;
    if (c == '.' || c == '-') return 4;
    if (std::string_view("etaoinsr").find(c) != std::string_view::npos) return 3;
    if (c >= 'a' && c <= 'z') return 2;
    if (c >= 'A' && c <= 'Z') return 1;
    return 0;
  }
  static constexpr std::size_t rarest_position(std::string_view text) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < text.size(); ++i)
      if (commonness(text[i]) < commonness(text[best])) best = i;
    return best;
  }
};

// The tracked items and marks of a line; `gathered` holds the bits of its
// items and its dash-word mark.
ByteSet line_bytes(std::string_view text);
ByteSet line_bytes(std::uint64_t gathered);

class LogLine {
 public:
  // `number`: the line's number in the file, counted from 1.
  LogLine(std::string_view text, long long number) : LogLine(text, line_bytes(text), number) {}
  LogLine(std::string_view text, ByteSet bytes, long long number) : text_(text), bytes_(bytes), number_(number) {}

  std::string_view text() const { return text_; }
  const ByteSet& bytes() const { return bytes_; }
  long long number() const { return number_; }
  bool contains(const Needle& needle) const { return bytes_.covers(needle.bytes) && needle.found_in(text_); }
  bool has_non_ascii() const { return bytes_.has_non_ascii(); }

 private:
  std::string_view text_;
  ByteSet bytes_;
  long long number_;
};

}  // namespace korvan
