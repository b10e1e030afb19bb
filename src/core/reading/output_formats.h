#pragma once
// The readers read_output chooses from. A reader for another program is one
// new file with its read function (a byte source in, jobs or a ReadError out)
// and a test of the file's first lines, plus its row in output_formats.cpp;
// reading a file, a text or job by job is built on it once (read_output.cpp).

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/input/line_splitter.h"
#include "core/reading/read_output.h"

namespace korvan {

struct OutputFormat {
  std::string_view name;  // "Gaussian"
  // Whether this program's banner starts at the first of `lines`: a line of
  // the head (of at most FORMAT_HEAD_BYTES) and those after it, as many as
  // the head has up to BANNER_LINES.
  bool (*starts_banner)(std::span<const std::string_view> lines);
  // The reader: the bytes that `source` gives in (`name`, the path or name as
  // given, stands for the file in errors), the jobs out, or a ReadError. Each
  // job goes to `sink` when it is complete and is not kept (Gaussian's as each
  // completes, ORCA's at the end of the file); without a sink the reading
  // keeps every job.
  OutputReading (*read)(const std::string& name, LineSplitter::ReadBlock source, const JobSink& sink);
  // The program's version as the head of the file prints it; empty when it
  // does not.
  std::string (*version_in)(std::string_view head);
};

// How much of a file the formats may look at to recognise it.
inline constexpr std::size_t FORMAT_HEAD_BYTES = std::size_t{64} * 1024;
// The most lines a banner spans: ORCA's rule of stars, name, rule of stars.
inline constexpr std::size_t BANNER_LINES = 3;

// ORCA, then Gaussian; the last one, Gaussian, takes the files in which no
// banner is found.
std::span<const OutputFormat> output_formats();

// The format of a file whose first bytes are `head`: the program whose banner
// comes first (the first of output_formats() when two start on one line), so
// that lines a job script writes above it change nothing, and neither does
// another program's name in a title or a route. The head is cut into lines
// only up to that banner.
const OutputFormat& format_of(std::string_view head);

}  // namespace korvan
