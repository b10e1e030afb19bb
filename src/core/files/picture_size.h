#pragma once
// The size and resolution of a saved picture. A picture is laid out in units
// of 1/96 inch (CSS pixels), in which its fonts are sized, whatever its
// resolution: a PNG at 300 dpi shows the same figure as one at 96 dpi, with
// more pixels. A size is given in inches, "6x4", or in pixels, "1200x800px".

#include <optional>
#include <string_view>

namespace korvan {

// Layout units per inch.
inline constexpr double LAYOUT_DPI = 96;
// The most pixels a PNG may have along either side.
inline constexpr int MAX_PICTURE_SIDE_PIXELS = 10000;
// The resolutions a user may ask for, dots per inch.
inline constexpr int MIN_PICTURE_DPI = 10;
inline constexpr int MAX_PICTURE_DPI = 1200;

// A picture's size in layout units when none is asked for.
struct DefaultPictureSize {
  int width = 0, height = 0;
};
inline constexpr DefaultPictureSize ENERGY_PROFILE_DEFAULT_SIZE{800, 500};
inline constexpr DefaultPictureSize ARRHENIUS_PLOT_DEFAULT_SIZE{820, 560};
inline constexpr DefaultPictureSize CONCENTRATION_PLOT_DEFAULT_SIZE{900, 600};

struct PictureSize {
  double width = 0, height = 0;
  bool pixels = false;  // "1200x800px"; otherwise inches, "6x4"
};

// "WxH" (inches) or "WxHpx" (pixels, whole numbers), with x or X, blanks
// around allowed; none for anything else or a side that is not positive.
std::optional<PictureSize> parse_picture_size(std::string_view text);

// A whole number of dots per inch from MIN_PICTURE_DPI to MAX_PICTURE_DPI.
std::optional<int> parse_picture_dpi(std::string_view text);

struct PictureGeometry {
  double width = 0, height = 0;           // layout units
  int pixel_width = 0, pixel_height = 0;  // of a PNG
  std::optional<int> dpi;                 // written into a PNG when asked for

  double scale() const { return pixel_width / width; }  // pixels per layout unit
};

// The picture of `size` (by default `fallback`, in layout units) at `dpi`
// (by default LAYOUT_DPI): a size in inches has dpi pixels per inch; a size in
// pixels keeps them, and the dpi sets how large its text is. The default
// size and resolution give fallback's layout units one pixel each.
PictureGeometry picture_geometry(const std::optional<PictureSize>& size, std::optional<int> dpi,
                                 DefaultPictureSize fallback);

// Whether the geometry's PNG stays within MAX_PICTURE_SIDE_PIXELS a side.
bool picture_fits(const PictureGeometry& geometry);

}  // namespace korvan
