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

bool starts_orca_banner(std::span<const std::string_view> lines);
// With a sink, each job goes to it once the whole file is read (read_log_orca
// says why).
OutputReading read_orca(const std::string& name, LineSplitter::ReadBlock source, const JobSink& sink);
// "5.0.4" from the "Program Version 5.0.4 -  RELEASE  -" line of the head.
std::string orca_version(std::string_view head);

}  // namespace korvan
