#include "core/files/picture_file_format.h"

#include <string>

#include "core/text/ascii_case.h"

namespace korvan {

std::optional<PlotFileFormat> plot_file_format(const std::filesystem::path& path) {
  const std::string suffix = ascii_lowercase(path.extension().string());
  if (suffix == ".png") return PlotFileFormat::png;
  if (suffix == ".svg") return PlotFileFormat::svg;
  return std::nullopt;
}

}  // namespace korvan
