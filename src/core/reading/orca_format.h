#pragma once
// ORCA's row among the output formats: its banner in the head of the file,
// and its reader behind read_output.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/input/line_splitter.h"
#include "core/reading/read_output.h"

namespace korvan {

std::optional<std::size_t> orca_banner_line(std::span<const std::string_view> head_lines);
OutputReading read_orca_file(const std::string& path);
OutputReading read_orca_source(const std::string& name, LineSplitter::ReadBlock source);
// Each job to `sink` once the whole file is read (read_log_orca says why).
OutputReading read_orca_source_jobs(const std::string& name, LineSplitter::ReadBlock source, const JobSink& sink);
OutputReading read_orca_text(const std::string& name, std::string_view text);
// "5.0.4" from the "Program Version 5.0.4 -  RELEASE  -" line of the head.
std::string orca_version(std::string_view head);

}  // namespace korvan
