#include "core/report/results_file.h"

#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include "core/engine/ejecucion.h"
#include "core/report/run_texts.h"

namespace korvan {
namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
constexpr bool CRLF_LINE_ENDS = true;
#else
constexpr bool CRLF_LINE_ENDS = false;
#endif

[[noreturn]] void fail(std::error_code error, const fs::path& path) {
  throw SaveError(error.message() + ": '" + path.string() + "'");
}

std::error_code last_error() { return {errno, std::generic_category()}; }

std::string platform_line_ends(const std::string& text) {
  if (!CRLF_LINE_ENDS) return text;
  std::string converted;
  converted.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') converted += '\r';
    converted += c;
  }
  return converted;
}

// A new file beside the target, so that the rename stays on one file system.
fs::path temporary_beside(const fs::path& target) {
  std::random_device seed;
  std::mt19937_64 random(seed());
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  return folder / ("." + target.filename().string() + ".tmp-" + std::to_string(random() % 1000000000000ULL));
}

// Failures name `shown`, the file the user chose, never the temporary one.
void write_whole_file(const fs::path& path, const std::string& bytes, const fs::path& shown) {
#ifdef _WIN32
  std::FILE* file = _wfopen(path.c_str(), L"wbx");
#else
  std::FILE* file = std::fopen(path.c_str(), "wbx");  // "x": never an existing file
#endif
  if (file == nullptr) fail(last_error(), shown);
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  std::error_code error = written ? std::error_code() : last_error();
  if (std::fclose(file) != 0 && !error) error = last_error();
  if (error) {
    std::error_code ignored;
    fs::remove(path, ignored);
    fail(error, shown);
  }
}

#ifndef _WIN32
// A device, FIFO or socket cannot be replaced by renaming a file over it:
// that would swap /dev/null for a regular file. It is written where it is,
// and a FIFO nobody reads fails at once instead of blocking the window.
void write_in_place(const fs::path& target, const std::string& bytes, const fs::path& shown) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) fail(last_error(), shown);
  std::error_code error;
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) error = last_error();
  for (std::size_t done = 0; !error && done < bytes.size();) {
    const ssize_t count = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) error = last_error();
    else done += static_cast<std::size_t>(count);
  }
  if (::close(fd) != 0 && !error) error = last_error();
  if (error) fail(error, shown);
}
#endif

}  // namespace

std::string results_file_text(const std::vector<Ejecucion>& records) {
  std::string text;
  for (const Ejecucion& record : records) text += record_block(record);
  return text;
}

void write_results_file(const fs::path& requested, const std::string& text) {
  // Replace what a link points to, not the link.
  std::error_code ignored;
  fs::path target = requested;
  if (fs::is_symlink(requested, ignored)) target = fs::weakly_canonical(requested, ignored);
  if (target.empty()) target = requested;

  const fs::file_type existing = fs::status(target, ignored).type();
  if (existing == fs::file_type::directory) fail(std::make_error_code(std::errc::is_a_directory), requested);
#ifndef _WIN32
  if (existing != fs::file_type::regular && existing != fs::file_type::not_found &&
      existing != fs::file_type::none) {
    write_in_place(target, platform_line_ends(text), requested);
    return;
  }
  // A file the user may not write stays as it is, as it would if it were
  // opened for writing: renaming over it would ignore its permissions.
  if (existing == fs::file_type::regular && ::access(target.c_str(), W_OK) != 0) fail(last_error(), requested);
#endif

  const fs::path temporary = temporary_beside(target);
  write_whole_file(temporary, platform_line_ends(text), requested);
  if (existing == fs::file_type::regular)
    fs::permissions(temporary, fs::status(target, ignored).permissions(), ignored);

  std::error_code error;
  fs::rename(temporary, target, error);
  if (error) {
    fs::remove(temporary, ignored);
    fail(error, requested);
  }
}

}  // namespace korvan
