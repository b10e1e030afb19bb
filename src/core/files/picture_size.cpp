#include "core/files/picture_size.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/text/decimal_number.h"
#include "core/text/trim.h"

namespace korvan {
namespace {

// A whole number of digits only: "1200", not "1e3" or "12.0".
std::optional<int> whole_number(std::string_view text) {
  if (text.empty() || text.size() > 6) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::optional<PictureSize> parse_picture_size(std::string_view text) {
  std::string_view size = trim_blanks(text);
  PictureSize parsed;
  if (size.size() > 2 && size.substr(size.size() - 2) == "px") {
    parsed.pixels = true;
    size.remove_suffix(2);
  }
  const std::size_t cross = size.find_first_of("xX");
  if (cross == std::string_view::npos) return std::nullopt;
  const std::string_view width = size.substr(0, cross), height = size.substr(cross + 1);
  if (parsed.pixels) {
    const std::optional<int> w = whole_number(width), h = whole_number(height);
    if (!w || !h) return std::nullopt;
    parsed.width = *w;
    parsed.height = *h;
  } else {
    // Digits and a point only, so that "6x4" cannot be read as anything else.
    for (std::string_view side : {width, height})
      if (side.empty() || side.find_first_not_of("0123456789.") != std::string_view::npos) return std::nullopt;
    const std::optional<double> w = parse_decimal_number(width), h = parse_decimal_number(height);
    if (!w || !h) return std::nullopt;
    parsed.width = *w;
    parsed.height = *h;
  }
  if (!(parsed.width > 0) || !(parsed.height > 0)) return std::nullopt;
  return parsed;
}

std::optional<int> parse_picture_dpi(std::string_view text) {
  const std::optional<int> dpi = whole_number(trim_blanks(text));
  if (!dpi || *dpi < MIN_PICTURE_DPI || *dpi > MAX_PICTURE_DPI) return std::nullopt;
  return dpi;
}

PictureGeometry picture_geometry(const std::optional<PictureSize>& size, std::optional<int> dpi,
                                 DefaultPictureSize fallback) {
  const double dots_per_inch = dpi ? *dpi : LAYOUT_DPI;
  PictureGeometry geometry;
  geometry.dpi = dpi;
  if (size && size->pixels) {
    geometry.pixel_width = static_cast<int>(size->width);
    geometry.pixel_height = static_cast<int>(size->height);
    geometry.width = size->width * LAYOUT_DPI / dots_per_inch;
    geometry.height = size->height * LAYOUT_DPI / dots_per_inch;
    return geometry;
  }
  // Exactly the fallback's units without a size, so that the default picture is drawn unscaled.
  geometry.width = size ? size->width * LAYOUT_DPI : fallback.width;
  geometry.height = size ? size->height * LAYOUT_DPI : fallback.height;
  const auto pixels = [dots_per_inch](double units) {
    return static_cast<int>(std::lround(std::min(units * dots_per_inch / LAYOUT_DPI, 1e9)));
  };
  geometry.pixel_width = pixels(geometry.width);
  geometry.pixel_height = pixels(geometry.height);
  return geometry;
}

bool picture_fits(const PictureGeometry& geometry) {
  return geometry.pixel_width >= 1 && geometry.pixel_height >= 1 && geometry.pixel_width <= MAX_PICTURE_SIDE_PIXELS &&
         geometry.pixel_height <= MAX_PICTURE_SIDE_PIXELS;
}

}  // namespace korvan
