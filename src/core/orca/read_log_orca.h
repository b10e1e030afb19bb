#pragma once
// The reader of an ORCA output file (ORCA 4, 5 and 6): one pass, line by
// line, one Estructura per job ("$new_job" starts a further job). A failed
// read throws ReadError; there is no partly built reader.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/input/line_splitter.h"
#include "core/job/estructura.h"
#include "core/job/read_error.h"

namespace korvan {

class read_log_orca {
 public:
  // Reads and parses the whole file before returning.
  explicit read_log_orca(const std::string& filename);
  // Reads the bytes that `source` gives; `name` stands for the file in errors.
  read_log_orca(std::string name, LineSplitter::ReadBlock source);

  // Parses text held in memory; `name` stands for the file name in errors.
  static read_log_orca from_text(std::string name, std::string_view text);

  // Hands each job to `sink`, in file order, and keeps none: Estructuras is
  // empty afterwards. The jobs go once the whole file is read, since the
  // normal termination of a compound run, printed after its last step,
  // dates every step; until then each is held as its Estructura, made as
  // the next job starts. A failed read hands over none, as the whole read
  // keeps none.
  using JobSink = std::function<void(std::shared_ptr<Estructura>)>;
  read_log_orca(std::string name, LineSplitter::ReadBlock source, const JobSink& sink);

  std::vector<std::shared_ptr<Estructura>> Estructuras;

  const std::string& file_name() const { return filename; }
  // As printed under the banner ("5.0.4"); no value when the file has none.
  const std::optional<std::string>& version() const { return version_; }
  long long lines_read() const { return linea; }

 private:
  void analizar(LineSplitter& lines, const JobSink& sink);
  [[noreturn]] void fail(std::string reason) const;

  std::string filename;
  std::string display_name_;
  std::optional<std::string> version_;
  long long linea = 0;
};

}  // namespace korvan
