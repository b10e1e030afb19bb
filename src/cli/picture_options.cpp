#include "cli/picture_options.h"

#include <CLI/CLI.hpp>

#include "core/report/picture_texts.h"

namespace korvan {

void add_picture_options(CLI::App& command, PictureOptions& options, const std::string& size_option,
                         const std::string& pictures) {
  command
      .add_option(size_option, options.size,
                  "Size of " + pictures + ": WxH in inches (6x4) or WxHpx in pixels (1200x800px)")
      ->type_name("WxH");
  command.add_option("--dpi", options.dpi, "Resolution of " + pictures + " as PNG, dots per inch (default 96)")
      ->type_name("N");
}

std::optional<std::string> picture_options_error(const PictureOptions& options, const std::string& size_option,
                                                 DefaultPictureSize fallback) {
  if (!options.size.empty() && !parse_picture_size(options.size)) return picture_size_error(size_option, options.size);
  if (!options.dpi.empty() && !parse_picture_dpi(options.dpi)) return picture_dpi_error("--dpi", options.dpi);
  const PictureGeometry geometry = picture_options_geometry(options, fallback);
  if (!picture_fits(geometry)) return picture_too_large_error(options.size.empty() ? "--dpi" : size_option, geometry);
  return std::nullopt;
}

PictureGeometry picture_options_geometry(const PictureOptions& options, DefaultPictureSize fallback) {
  const std::optional<PictureSize> size = options.size.empty() ? std::nullopt : parse_picture_size(options.size);
  const std::optional<int> dpi = options.dpi.empty() ? std::nullopt : parse_picture_dpi(options.dpi);
  return picture_geometry(size, dpi, fallback);
}

}  // namespace korvan
