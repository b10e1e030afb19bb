#pragma once
// Standard output whose failures are noticed. A command's text goes through
// a buffer written with the system's write(); the first failed write (a full
// disk, a closed stdout, a file-size limit) is kept, the stream stops taking
// text (its badbit is set, so a long output is not formatted for nothing), and
// finish() tells the reason, so that korvan-cli can report it instead of
// ending with success.

#include <optional>
#include <streambuf>
#include <string>
#include <vector>

namespace korvan {

class CheckedOutput : public std::streambuf {
 public:
  explicit CheckedOutput(int file_descriptor);
  CheckedOutput(const CheckedOutput&) = delete;
  CheckedOutput& operator=(const CheckedOutput&) = delete;

  // Writes what is buffered; the system's description of the first failed
  // write, or none when everything reached the file.
  std::optional<std::string> finish();

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;

 private:
  bool write_out(const char* bytes, std::size_t count);
  bool drain();

  int file_descriptor_;
  std::vector<char> buffer_;
  int error_ = 0;
};

}  // namespace korvan
