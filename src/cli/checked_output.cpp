#include "cli/checked_output.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace korvan {
namespace {

constexpr std::size_t BUFFER_BYTES = std::size_t{64} * 1024;

long write_some(int file_descriptor, const char* bytes, std::size_t count) {
  return static_cast<long>(::write(file_descriptor, bytes, count));
}

}  // namespace

CheckedOutput::CheckedOutput(int file_descriptor) : file_descriptor_(file_descriptor), buffer_(BUFFER_BYTES) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

bool CheckedOutput::write_out(const char* bytes, std::size_t count) {
  while (count > 0 && error_ == 0) {
    const long written = write_some(file_descriptor_, bytes, count);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) {
      error_ = errno;
    } else if (written == 0) {
      error_ = EIO;
    } else {
      bytes += written;
      count -= static_cast<std::size_t>(written);
    }
  }
  return error_ == 0;
}

bool CheckedOutput::drain() {
  const bool written = write_out(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return written;
}

CheckedOutput::int_type CheckedOutput::overflow(int_type c) {
  if (!drain()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

std::streamsize CheckedOutput::xsputn(const char* text, std::streamsize count) {
  if (error_ != 0) return 0;
  const auto size = static_cast<std::size_t>(count);
  if (size > static_cast<std::size_t>(epptr() - pptr())) {
    if (!drain()) return 0;
    // A text as large as the buffer goes out directly.
    if (size >= buffer_.size()) return write_out(text, size) ? count : 0;
  }
  traits_type::copy(pptr(), text, size);
  pbump(static_cast<int>(count));
  return count;
}

int CheckedOutput::sync() { return drain() ? 0 : -1; }

std::optional<std::string> CheckedOutput::finish() {
  drain();
  if (error_ == 0) return std::nullopt;
  return std::error_code(error_, std::generic_category()).message();
}

}  // namespace korvan
