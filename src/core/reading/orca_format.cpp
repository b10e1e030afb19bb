#include "core/reading/orca_format.h"

#include "core/orca/orca_banner.h"
#include "core/orca/read_log_orca.h"

namespace korvan {
namespace {

OutputReading orca_reading(read_log_orca&& reader) {
  return {reader.file_name(), "ORCA", std::move(reader.Estructuras), reader.lines_read(),
          reader.version().value_or("")};
}

}  // namespace

bool recognises_orca(std::string_view head) { return orca::starts_with_orca_banner(head); }

OutputReading read_orca_file(const std::string& path) { return orca_reading(read_log_orca(path)); }

OutputReading read_orca_source(const std::string& name, LineSplitter::ReadBlock source) {
  return orca_reading(read_log_orca(name, std::move(source)));
}

OutputReading read_orca_source_jobs(const std::string& name, LineSplitter::ReadBlock source, const JobSink& sink) {
  return orca_reading(read_log_orca(name, std::move(source), sink));
}

OutputReading read_orca_text(const std::string& name, std::string_view text) {
  return orca_reading(read_log_orca::from_text(name, text));
}

std::string orca_version(std::string_view head) {
  for (std::size_t at = 0; at < head.size();) {
    const std::size_t end = std::min(head.find('\n', at), head.size());
    if (std::optional<std::string> version = orca::program_version(head.substr(at, end - at))) return *version;
    at = end + 1;
  }
  return {};
}

}  // namespace korvan
