#pragma once
// The size and resolution of a command's pictures: `--profile-size WxH`
// (scan's plot also takes it as `--plot-size`) in inches, or WxHpx in pixels, and `--dpi N`
// (core/files/picture_size.h). Without them a picture is as it always was.

#include <optional>
#include <string>

#include "core/files/picture_size.h"

namespace CLI {
class App;
}

namespace korvan {

struct PictureOptions {
  std::string size;  // as given; empty: the default size
  std::string dpi;   // as given; empty: 96
};

// Registers `size_option` ("--profile-size") and --dpi.
void add_picture_options(CLI::App& command, PictureOptions& options, const std::string& size_option,
                         const std::string& pictures);

// The usage error for a size or resolution that cannot be read, or a picture
// of more pixels than allowed; none when both are fine.
std::optional<std::string> picture_options_error(const PictureOptions& options, const std::string& size_option,
                                                 DefaultPictureSize fallback);

// The pictures' geometry; the options were checked.
PictureGeometry picture_options_geometry(const PictureOptions& options, DefaultPictureSize fallback);

}  // namespace korvan
