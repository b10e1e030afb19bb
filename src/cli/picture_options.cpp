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
  const PictureChoice choice = read_picture_choice(options.size, options.dpi, fallback, size_option, "--dpi");
  if (choice.geometry) return std::nullopt;
  return choice.error;
}

PictureGeometry picture_options_geometry(const PictureOptions& options, DefaultPictureSize fallback) {
  const PictureChoice choice = read_picture_choice(options.size, options.dpi, fallback, "", "");
  return choice.geometry.value_or(picture_geometry({}, {}, fallback));
}

}  // namespace korvan
