#pragma once
// A fixed text that the recognisers look for in lines.

#include <cstddef>
#include <cstring>
#include <string_view>

#include "core/gaussian/letter_set.h"

namespace korvan {

// The search starts from the text's rarest byte (the anchor), so that a line
// full of blanks and digits is passed over with a few memchr calls.
struct Needle {
  constexpr explicit Needle(std::string_view needle) : text(needle), letters(needle), anchor(rarest_position(needle)) {}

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
  LetterSet letters;   // what every line containing the text holds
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

}  // namespace korvan
