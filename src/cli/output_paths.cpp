#include "cli/output_paths.h"

#include <sys/stat.h>

#include "core/report/terminal_text.h"

namespace korvan {
namespace {

namespace fs = std::filesystem;

// No system follows more links than this in one path (Linux: 40).
constexpr int MAX_LINKS = 40;

// The path a write would reach: a link whose target does not exist yet is
// followed as opening it for writing follows it, which weakly_canonical,
// stopping at the first missing name, does not do.
fs::path resolved(const fs::path& path) {
  std::error_code ignored;
  fs::path absolute = fs::absolute(path, ignored);
  for (int link = 0; link < MAX_LINKS && fs::is_symlink(fs::symlink_status(absolute, ignored)); ++link) {
    const fs::path target = fs::read_symlink(absolute, ignored);
    if (target.empty()) break;
    absolute = target.is_absolute() ? target : absolute.parent_path() / target;
  }
  fs::path canonical = fs::weakly_canonical(absolute, ignored);
  return canonical.empty() ? absolute.lexically_normal() : canonical;
}

std::string clash(const NamedPath& output, const NamedPath& other, const char* why) {
  return output.source + " and " + other.source + " name the same file (" + terminal_text(output.path.string()) +
         "): " + why;
}

}  // namespace

std::optional<std::pair<dev_t, ino_t>> file_identity(const fs::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return std::pair{status.st_dev, status.st_ino};
}

fs::path resolved_path(const fs::path& path) { return resolved(path); }

bool same_file(const fs::path& first, const fs::path& second) {
  struct stat a {};
  struct stat b {};
  if (::stat(first.c_str(), &a) == 0 && ::stat(second.c_str(), &b) == 0)
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
  return resolved(first) == resolved(second);
}

std::vector<NamedPath> given_paths(std::initializer_list<NamedPath> paths) {
  std::vector<NamedPath> given;
  for (const NamedPath& path : paths)
    if (!path.path.empty()) given.push_back(path);
  return given;
}

std::optional<std::string> output_clash(const std::vector<NamedPath>& outputs, const std::vector<NamedPath>& inputs) {
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    for (const NamedPath& input : inputs)
      if (same_file(outputs[i].path, input.path))
        return clash(outputs[i], input, "an output must not replace an input");
    for (std::size_t j = 0; j < i; ++j)
      if (same_file(outputs[i].path, outputs[j].path))
        return clash(outputs[j], outputs[i], "the second write would replace the first");
  }
  return std::nullopt;
}

}  // namespace korvan
