#include "core/reading/orca_format.h"

#include "core/input/head_lines.h"
#include "core/orca/orca_banner.h"
#include "core/orca/read_log_orca.h"

namespace korvan {
namespace {

OutputReading orca_reading(read_log_orca&& reader) {
  return {reader.file_name(), "ORCA", std::move(reader.Estructuras), reader.lines_read(),
          reader.version().value_or("")};
}

}  // namespace

std::optional<std::size_t> orca_banner_line(std::span<const std::string_view> head_lines) {
  return orca::banner_line(head_lines);
}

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
  for (const std::string_view line : head_lines(head))
    if (std::optional<std::string> version = orca::program_version(line)) return *version;
  return {};
}

}  // namespace korvan
