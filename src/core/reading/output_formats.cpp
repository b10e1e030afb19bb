#include "core/reading/output_formats.h"

#include <array>

#include "core/gaussian/read_log_gaussian.h"

namespace korvan {
namespace {

OutputReading gaussian_reading(read_log_gaussian&& reader) {
  return {reader.file_name(), "Gaussian", std::move(reader.Estructuras), reader.lines_read()};
}

OutputReading read_gaussian_file(const std::string& path) { return gaussian_reading(read_log_gaussian(path)); }

OutputReading read_gaussian_text(const std::string& name, std::string_view text) {
  return gaussian_reading(read_log_gaussian::from_text(name, text));
}

// Gaussian comes last and recognises no head of its own: any file that no other
// program's reader claims has always been read as a Gaussian output.
const std::array<OutputFormat, 1> FORMATS = {{
    {"Gaussian", nullptr, read_gaussian_file, read_gaussian_text},
}};

}  // namespace

std::span<const OutputFormat> output_formats() { return FORMATS; }

const OutputFormat& format_of(std::string_view head) {
  for (const OutputFormat& format : FORMATS)
    if (!format.recognises || format.recognises(head)) return format;
  return FORMATS.back();
}

}  // namespace korvan
