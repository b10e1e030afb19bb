#pragma once
// The readers read_output chooses from. A reader for another program is one
// new file with its two read functions and a test of the file's first bytes,
// plus its row in output_formats.cpp.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "core/input/line_splitter.h"
#include "core/reading/read_output.h"

namespace korvan {

struct OutputFormat {
  std::string_view name;  // "Gaussian"
  // True when the first bytes of a file (at most FORMAT_HEAD_BYTES) show
  // that this program wrote it. Null for the format that takes every file
  // the others do not recognise.
  bool (*recognises)(std::string_view head);
  OutputReading (*read_file)(const std::string& path);
  // The same for bytes already opened: `name` is the path as given.
  OutputReading (*read_source)(const std::string& name, LineSplitter::ReadBlock source);
  OutputReading (*read_text)(const std::string& name, std::string_view text);
  // read_source handing each job to the sink and keeping none (Gaussian's
  // as each completes; ORCA's at the end of the file); null for a reader
  // that has no such read.
  OutputReading (*read_source_jobs)(const std::string& name, LineSplitter::ReadBlock source, const JobSink& sink);
  // The program's version as the head of the file prints it; empty when it
  // does not.
  std::string (*version_in)(std::string_view head);
};

// How much of a file the formats may look at to recognise it.
inline constexpr std::size_t FORMAT_HEAD_BYTES = 64 * 1024;

// In the order they are asked (ORCA, then Gaussian); the last one, Gaussian,
// takes the rest.
std::span<const OutputFormat> output_formats();

// The format of a file whose first bytes are `head`.
const OutputFormat& format_of(std::string_view head);

}  // namespace korvan
