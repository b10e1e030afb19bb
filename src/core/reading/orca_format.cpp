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

bool starts_orca_banner(std::span<const std::string_view> lines) { return orca::starts_banner(lines); }

OutputReading read_orca(const std::string& name, LineSplitter::ReadBlock source, const JobSink& sink) {
  if (!sink) return orca_reading(read_log_orca(name, std::move(source)));
  return orca_reading(read_log_orca(name, std::move(source), sink));
}

std::string orca_version(std::string_view head) {
  HeadLines lines(head);
  while (const std::optional<std::string_view> line = lines.next())
    if (std::optional<std::string> version = orca::program_version(*line)) return *version;
  return {};
}

}  // namespace korvan
