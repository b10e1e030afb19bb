#include "core/reading/output_formats.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "core/gaussian/read_log_gaussian.h"
#include "core/input/head_lines.h"
#include "core/reading/gaussian_banner.h"
#include "core/reading/orca_format.h"

namespace korvan {
namespace {

OutputReading gaussian_reading(read_log_gaussian&& reader) {
  return {reader.file_name(), "Gaussian", std::move(reader.Estructuras), reader.lines_read(), std::string()};
}

OutputReading read_gaussian(const std::string& name, LineSplitter::ReadBlock source, const JobSink& sink) {
  return gaussian_reading(read_log_gaussian(name, std::move(source), sink, read_log_gaussian::WholeFile{}));
}

// " Gaussian 16:  ES64L-G16RevA.03 25-Dec-2016" above the route gives "16".
std::string gaussian_version(std::string_view head) {
  constexpr std::string_view BANNER = " Gaussian ";
  HeadLines lines(head);
  while (const std::optional<std::string_view> line = lines.next()) {
    if (line->starts_with(BANNER)) {
      const std::string_view rest = line->substr(BANNER.size());
      const std::size_t colon = rest.find(':');
      const std::string_view version = rest.substr(0, colon);
      if (colon != std::string_view::npos && !version.empty() &&
          version.find_first_not_of("0123456789") == std::string_view::npos)
        return std::string(version);
    }
  }
  return {};
}

// Gaussian comes last: any file in which no banner is found has always been
// read as a Gaussian output, and its reader says what it lacks.
const std::array<OutputFormat, 2> FORMATS = {{
    {"ORCA", starts_orca_banner, read_orca, orca_version},
    {"Gaussian", starts_gaussian_banner, read_gaussian, gaussian_version},
}};

}  // namespace

std::span<const OutputFormat> output_formats() { return FORMATS; }

const OutputFormat& format_of(std::string_view head) {
  HeadLines cut(head);
  std::vector<std::string_view> lines;
  for (std::size_t at = 0;; ++at) {
    // The line a banner may start at and the BANNER_LINES - 1 after it, as many as the head has.
    while (lines.size() < at + BANNER_LINES)
      if (const std::optional<std::string_view> line = cut.next())
        lines.push_back(*line);
      else
        break;
    if (at >= lines.size()) return FORMATS.back();
    const std::span<const std::string_view> from_here(lines.data() + at, std::min(BANNER_LINES, lines.size() - at));
    for (const OutputFormat& format : FORMATS)
      if (format.starts_banner(from_here)) return format;
  }
}

}  // namespace korvan
