#pragma once
// What the command line and the windows say about a picture's size and
// resolution (core/files/picture_size.h).

#include <optional>
#include <string>

#include "core/files/picture_size.h"

namespace korvan {

// `option`: "abc" is not a size: give WxH in inches (6x4) or in pixels (1200x800px)
std::string picture_size_error(const std::string& option, const std::string& text);

// `option`: "abc" is not a resolution: give whole dots per inch from 10 to 1200
std::string picture_dpi_error(const std::string& option, const std::string& text);

// `option`: the picture would be 18000 x 12000 pixels; at most 10000 a side
std::string picture_too_large_error(const std::string& option, const PictureGeometry& geometry);

// "800 x 500 pixels (8.33 x 5.21 in at 96 dpi)": what a Save dialog shows of its choice.
std::string picture_geometry_text(const PictureGeometry& geometry);

// A size and a resolution as typed (empty: the default), named `size_name`
// and `dpi_name` in the error: the picture's geometry, or the first error.
struct PictureChoice {
  std::optional<PictureGeometry> geometry;
  std::string error;
};
PictureChoice read_picture_choice(const std::string& size, const std::string& dpi, DefaultPictureSize fallback,
                                  const std::string& size_name, const std::string& dpi_name);

}  // namespace korvan
