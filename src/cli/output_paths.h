#pragma once
// The files a command writes must not be files it reads, nor each other: a
// results file saved over a Gaussian input destroys it, and two outputs on
// one path keep only the last. Both are usage errors, found before anything
// is read or written.

#include <sys/types.h>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korvan {

// A path given on the command line or in a table, with what gave it: "--save",
// "--react1", "the ts cell of row 3".
struct NamedPath {
  std::string source;
  std::filesystem::path path;
};

// Whether the two paths name one file: the same device and inode when both
// exist, else the same path once made absolute and its links resolved (a
// link to a file not written yet, too).
bool same_file(const std::filesystem::path& first, const std::filesystem::path& second);

// The device and inode of the file at `path`, links followed; none when
// there is no such file.
std::optional<std::pair<dev_t, ino_t>> file_identity(const std::filesystem::path& path);
// The absolute path a write to `path` reaches, its links resolved.
std::filesystem::path resolved_path(const std::filesystem::path& path);

// The paths of `paths` that were given: an empty path is an output not asked for.
std::vector<NamedPath> given_paths(std::initializer_list<NamedPath> paths);

// The usage error for the first output that names the same file as an input
// or as an earlier output; none when every output has a file of its own.
std::optional<std::string> output_clash(const std::vector<NamedPath>& outputs, const std::vector<NamedPath>& inputs);

}  // namespace korvan
