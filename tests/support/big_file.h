#pragma once
// The one writer of the suite's big generated files: a file of many pieces,
// written a mebibyte at a time, so that making it costs no more memory than
// that. Keep what the tests write together under about 1 GB.

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

namespace korvan::testing_support {

// Writes `pieces` pieces to `file`; `piece(i)` gives the i-th one.
inline void write_generated(const std::filesystem::path& file, long long pieces,
                            const std::function<std::string_view(long long)>& piece) {
  constexpr std::size_t BLOCK = std::size_t{1} << 20;
  std::ofstream out(file, std::ios::binary);
  std::string buffer;
  buffer.reserve(BLOCK);
  for (long long i = 0; i < pieces; ++i) {
    buffer += piece(i);
    if (buffer.size() >= BLOCK - 4096) {
      out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
      buffer.clear();
    }
  }
  out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
}

}  // namespace korvan::testing_support
