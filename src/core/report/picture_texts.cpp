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

std::string picture_geometry_text(const PictureGeometry& geometry) {
  const double dpi = geometry.dpi ? *geometry.dpi : LAYOUT_DPI;
  return std::to_string(geometry.pixel_width) + " x " + std::to_string(geometry.pixel_height) + " pixels (" +
         format_fixed(geometry.pixel_width / dpi, 2) + " x " + format_fixed(geometry.pixel_height / dpi, 2) +
         " in at " + std::to_string(static_cast<int>(dpi)) + " dpi)";
}

}  // namespace korvan
