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

namespace korvan {

class OutputSpool {
 public:
  OutputSpool();
  ~OutputSpool();
  OutputSpool(const OutputSpool&) = delete;
  OutputSpool& operator=(const OutputSpool&) = delete;

  void append(std::string_view text);

  // Makes everything appended the content of `target`. Throws SaveError,
  // naming `target`, also when the spool itself could not be written.
  void save(const std::filesystem::path& target);

  // Writes everything appended to `out`. Throws SaveError (with the
  // spool's reason) when the spool itself could not be written or read.
  void copy_to(std::ostream& out);

 private:
  void flush();

  int fd_ = -1;
  int error_ = 0;       // the first failure of the spool file
  std::string buffer_;  // what is not in the file yet
  std::string held_;    // where no spool file could be made: the whole text
};

}  // namespace korvan
