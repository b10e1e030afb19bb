#pragma once
// An output made piece by piece (a batch's rows, inspect's jobs). Its text
// goes to an unlinked temporary file in the system's temporary folder
// (TMPDIR), not to memory, so that a million rows or jobs are held one at a
// time; at the end it is written to its target in one write_text_file, as a
// whole text would be, or copied to a stream.

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

#include "core/files/text_file_writer.h"

namespace korvan {

// The spool file could not be written or read (a full or read-only TMPDIR):
// "cannot spool to TMPDIR (/tmp): No space left on device", as place() and
// reason().
class SpoolError : public SaveError {
 public:
  SpoolError(const std::string& folder, const std::string& reason);
  const std::string& place() const { return place_; }
  const std::string& reason() const { return reason_; }

 private:
  std::string place_;
  std::string reason_;
};

class OutputSpool {
 public:
  OutputSpool();
  ~OutputSpool();
  OutputSpool(const OutputSpool&) = delete;
  OutputSpool& operator=(const OutputSpool&) = delete;

  void append(std::string_view text);

  // Throws SpoolError when what was appended could not all be spooled, so
  // that a command can fail before it prints anything.
  void check();

  // Makes everything appended the content of `target`. Throws SaveError
  // naming `target`, or SpoolError when the spool itself failed.
  void save(const std::filesystem::path& target);

  // Writes everything appended to `out`. Throws SpoolError when the spool
  // itself could not be written or read.
  void copy_to(std::ostream& out);

 private:
  void flush();
  [[noreturn]] void fail(int error) const;

  std::string folder_;  // the temporary folder
  int fd_ = -1;
  int error_ = 0;       // the first failure of the spool file
  std::string buffer_;  // what is not in the file yet
  std::string held_;    // where no spool file could be made: the whole text
};

}  // namespace korvan
