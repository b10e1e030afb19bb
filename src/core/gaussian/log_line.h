#pragma once
// One line of a Gaussian output as the attributes see it, with the set of
// bytes it holds so that most substring tests are decided without a search.

#include <array>
#include <cstdint>
#include <string_view>

namespace korvan {

class ByteSet {
 public:
  constexpr ByteSet() = default;
  constexpr explicit ByteSet(std::string_view text) {
    for (char c : text) add(static_cast<unsigned char>(c));
  }
  constexpr void add(unsigned char byte) { words_[byte >> 6] |= std::uint64_t{1} << (byte & 63); }
  constexpr bool covers(const ByteSet& other) const {
    for (int i = 0; i < 4; ++i)
      if ((words_[i] & other.words_[i]) != other.words_[i]) return false;
    return true;
  }
  constexpr bool has_non_ascii() const { return (words_[2] | words_[3]) != 0; }

 private:
  std::array<std::uint64_t, 4> words_{};
};

// A fixed text that attributes look for in lines.
struct Needle {
  constexpr explicit Needle(std::string_view needle) : text(needle), bytes(needle) {}
  std::string_view text;
  ByteSet bytes;
};

class LogLine {
 public:
  explicit LogLine(std::string_view text);

  std::string_view text() const { return text_; }
  bool contains(const Needle& needle) const {
    return bytes_.covers(needle.bytes) && text_.find(needle.text) != std::string_view::npos;
  }
  bool has_non_ascii() const { return bytes_.has_non_ascii(); }

 private:
  std::string_view text_;
  ByteSet bytes_;
};

}  // namespace korvan
