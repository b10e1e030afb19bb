#pragma once
// A whole file as bytes, read or written in binary mode: no line-end
// translation, so a test compares exactly what is on disk.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace korvan::testing_support {

// Empty when the file cannot be opened.
inline std::string read_bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline void write_bytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace korvan::testing_support
