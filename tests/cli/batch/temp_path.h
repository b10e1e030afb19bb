#pragma once
// Temporary paths that do not collide when several builds run these tests at
// the same time on one machine.

#include <filesystem>
#include <random>
#include <string>

namespace korvan {

inline std::filesystem::path unique_temp_path(const std::string& name) {
  static const std::string suffix = std::to_string(std::random_device{}());
  return std::filesystem::temp_directory_path() / (name + "_" + suffix);
}

}  // namespace korvan
