#include "core/report/picture_texts.h"

#include "core/format/number_format.h"

namespace korvan {

std::string picture_size_error(const std::string& option, const std::string& text) {
  return option + ": \"" + text + "\" is not a size: give WxH in inches (6x4) or in pixels (1200x800px)";
}

std::string picture_dpi_error(const std::string& option, const std::string& text) {
  return option + ": \"" + text + "\" is not a resolution: give whole dots per inch from " +
         std::to_string(MIN_PICTURE_DPI) + " to " + std::to_string(MAX_PICTURE_DPI);
}

std::string picture_too_large_error(const std::string& option, const PictureGeometry& geometry) {
  return option + ": the picture would be " + std::to_string(geometry.pixel_width) + " x " +
         std::to_string(geometry.pixel_height) + " pixels; at most " + std::to_string(MAX_PICTURE_SIDE_PIXELS) +
         " a side";
}

PictureChoice read_picture_choice(const std::string& size, const std::string& dpi, DefaultPictureSize fallback,
                                  const std::string& size_name, const std::string& dpi_name) {
  const std::optional<PictureSize> read_size = size.empty() ? std::nullopt : parse_picture_size(size);
  if (!size.empty() && !read_size) return {std::nullopt, picture_size_error(size_name, size)};
  const std::optional<int> read_dpi = dpi.empty() ? std::nullopt : parse_picture_dpi(dpi);
  if (!dpi.empty() && !read_dpi) return {std::nullopt, picture_dpi_error(dpi_name, dpi)};
  const PictureGeometry geometry = picture_geometry(read_size, read_dpi, fallback);
  if (!picture_fits(geometry))
    return {std::nullopt, picture_too_large_error(size.empty() ? dpi_name : size_name, geometry)};
  return {geometry, {}};
}

std::string picture_geometry_text(const PictureGeometry& geometry) {
  const double dpi = geometry.dpi ? *geometry.dpi : LAYOUT_DPI;
  return std::to_string(geometry.pixel_width) + " x " + std::to_string(geometry.pixel_height) + " pixels (" +
         format_fixed(geometry.pixel_width / dpi, 2) + " x " + format_fixed(geometry.pixel_height / dpi, 2) +
         " in at " + std::to_string(static_cast<int>(dpi)) + " dpi)";
}

}  // namespace korvan
