#include "core/input/file_blocks.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "core/job/read_error.h"

namespace korvan {
namespace {

std::string system_reason(int error_number) { return std::error_code(error_number, std::generic_category()).message(); }

}  // namespace

std::string display_file_name(const std::string& path) {
  std::string name = std::filesystem::path(path).filename().string();
  return name.empty() ? path : name;
}

LineSplitter::ReadBlock open_file_blocks(const std::string& path, const std::string& display_name) {
  errno = 0;
  std::shared_ptr<std::FILE> file(std::fopen(path.c_str(), "rb"), [](std::FILE* handle) {
    if (handle) std::fclose(handle);
  });
  if (!file) throw ReadError(display_name, std::nullopt, "cannot open: " + system_reason(errno ? errno : ENOENT));
  return [file](char* buffer, std::size_t capacity) {
    errno = 0;
    std::size_t count = std::fread(buffer, 1, capacity, file.get());
    if (count == 0 && std::ferror(file.get()))
      throw BlockReadError("cannot read: " + system_reason(errno ? errno : EIO));
    return count;
  };
}

LineSplitter::ReadBlock text_blocks(std::string_view text) {
  return [text](char* buffer, std::size_t capacity) mutable {
    std::size_t count = std::min(capacity, text.size());
    std::memcpy(buffer, text.data(), count);
    text.remove_prefix(count);
    return count;
  };
}

}  // namespace korvan
