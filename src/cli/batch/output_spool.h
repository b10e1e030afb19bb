#pragma once
// One output of a batch, made row by row. Its text goes to an unlinked
// temporary file in the system's temporary folder (TMPDIR), not to memory,
// so that a table of a million rows is held one row at a time; at the end it
// is written to its target in one write_text_file, as a whole text would be.

#include <filesystem>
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

 private:
  void flush();

  int fd_ = -1;
  int error_ = 0;       // the first failure of the spool file
  std::string buffer_;  // what is not in the file yet
  std::string held_;    // where there is no spool file: the whole text
};

}  // namespace korvan
