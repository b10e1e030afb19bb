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

OutputReading read_orca(const std::string& name, LineSplitter::ReadBlock source, const JobSink& sink) {
  if (!sink) return orca_reading(read_log_orca(name, std::move(source)));
  return orca_reading(read_log_orca(name, std::move(source), sink));
}

std::string orca_version(std::string_view head) {
  for (const std::string_view line : head_lines(head))
    if (std::optional<std::string> version = orca::program_version(line)) return *version;
  return {};
}

}  // namespace korvan
