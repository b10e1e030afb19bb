#pragma once
// What a PNG file says of itself: its width and height (the IHDR chunk) and
// its pixels per metre (pHYs), read from the bytes as any image viewer would.

#include <cstddef>
#include <cstdint>
#include <string>

namespace korvan::testing_support {

struct PngFacts {
  std::uint32_t width = 0, height = 0, per_metre = 0;  // per_metre 0: no pHYs chunk
};

inline std::uint32_t png_big_endian(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
  return value;
}

inline PngFacts png_facts(const std::string& bytes) {
  PngFacts facts{png_big_endian(bytes, 16), png_big_endian(bytes, 20)};
  if (const std::size_t phys = bytes.find("pHYs"); phys != std::string::npos)
    facts.per_metre = png_big_endian(bytes, phys + 4);
  return facts;
}

}  // namespace korvan::testing_support
