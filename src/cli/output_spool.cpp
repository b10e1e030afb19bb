#include "cli/output_spool.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <system_error>
#include <vector>

#include "core/files/text_file_writer.h"

namespace korvan {
namespace {

constexpr std::size_t PIECE = std::size_t{1} << 20;

}  // namespace

SpoolError::SpoolError(const std::string& folder, const std::string& reason)
    : SaveError("cannot spool to TMPDIR (" + folder + "): " + reason),
      place_("cannot spool to TMPDIR (" + folder + ")"),
      reason_(reason) {}

OutputSpool::OutputSpool() {
  std::error_code ignored;
  folder_ = std::filesystem::temp_directory_path(ignored).string();
  std::string name = (std::filesystem::path(folder_) / "korvan-batch-XXXXXX").string();
  // Without a temporary folder that takes a file, the text is held in memory.
  fd_ = ::mkstemp(name.data());
  if (fd_ >= 0) ::unlink(name.c_str());  // gone with the process, whatever ends it
  buffer_.reserve(PIECE);
}

OutputSpool::~OutputSpool() {
  if (fd_ >= 0) ::close(fd_);
}

void OutputSpool::append(std::string_view text) {
  if (fd_ < 0) {
    held_ += text;
    return;
  }
  buffer_ += text;
  if (buffer_.size() >= PIECE) flush();
}

void OutputSpool::flush() {
  std::string_view bytes = buffer_;
  while (!bytes.empty() && error_ == 0) {
    const ssize_t count = ::write(fd_, bytes.data(), bytes.size());
    if (count >= 0)
      bytes.remove_prefix(static_cast<std::size_t>(count));
    else if (errno != EINTR)
      error_ = errno;
  }
  buffer_.clear();
}

void OutputSpool::fail(int error) const {
  throw SpoolError(folder_, std::error_code(error, std::generic_category()).message());
}

void OutputSpool::check() {
  if (fd_ < 0) return;
  flush();
  if (error_ != 0) fail(error_);
}

void OutputSpool::copy_to(std::ostream& out) {
  if (fd_ < 0) {
    out << held_;
    return;
  }
  check();
  std::vector<char> piece(PIECE);
  for (off_t at = 0;;) {
    const ssize_t count = ::pread(fd_, piece.data(), piece.size(), at);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) fail(errno);
    if (count == 0) return;
    out.write(piece.data(), count);
    at += count;
  }
}

void OutputSpool::save(const std::filesystem::path& target) {
  if (fd_ < 0) {
    write_text_file(target, held_);
    return;
  }
  check();
  int read_error = 0;
  const TextPieces pieces = [this, &read_error](const std::function<void(std::string_view)>& write) {
    std::vector<char> piece(PIECE);
    for (off_t at = 0;;) {
      const ssize_t count = ::pread(fd_, piece.data(), piece.size(), at);
      if (count < 0 && errno == EINTR) continue;
      if (count < 0) read_error = errno;
      if (count <= 0) return;
      write(std::string_view(piece.data(), static_cast<std::size_t>(count)));
      at += count;
    }
  };
  write_text_file(target, pieces);
  if (read_error != 0) fail(read_error);
}

}  // namespace korvan
