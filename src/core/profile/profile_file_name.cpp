#include "core/profile/profile_file_name.h"

namespace korvan {
namespace {

constexpr std::size_t MAX_STEM = 60;

bool kept(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

}  // namespace

std::string safe_file_stem(std::string_view text) {
  std::string stem;
  for (char c : text) {
    if (kept(c))
      stem += c;
    else if (!stem.empty() && stem.back() != '_')
      stem += '_';
  }
  if (stem.size() > MAX_STEM) stem.resize(MAX_STEM);
  // No "." or ".." and no hidden file: dots and joins go at both ends.
  while (!stem.empty() && (stem.back() == '_' || stem.back() == '.')) stem.pop_back();
  std::size_t first = 0;
  while (first < stem.size() && (stem[first] == '_' || stem[first] == '.')) ++first;
  stem.erase(0, first);
  return stem.empty() ? "untitled" : stem;
}

std::string row_profile_stem(std::size_t row, std::string_view title) {
  return std::to_string(row) + "_" + safe_file_stem(title);
}

std::string reaction_profile_stem(std::string_view channel) { return "reaction_" + safe_file_stem(channel); }

}  // namespace korvan
