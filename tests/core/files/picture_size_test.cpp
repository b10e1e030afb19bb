#include "core/files/picture_size.h"

#include <gtest/gtest.h>

#include "core/report/picture_texts.h"

namespace korvan {
namespace {

struct SizeCase {
  const char* text;
  bool read;
  double width, height;
  bool pixels;
};

TEST(PictureSize, InchesWithoutASuffixPixelsWithPx) {
  const SizeCase cases[] = {
      {"6x4", true, 6, 4, false},       {"3.25X2.5", true, 3.25, 2.5, false},
      {" 6x4 ", true, 6, 4, false},     {"1200x800px", true, 1200, 800, true},
      {"6", false, 0, 0, false},        {"x4", false, 0, 0, false},
      {"6x", false, 0, 0, false},       {"0x4", false, 0, 0, false},
      {"-6x4", false, 0, 0, false},     {"6x4cm", false, 0, 0, false},
      {"6x4in", false, 0, 0, false},    {"1e1x4", false, 0, 0, false},
      {"12.5x8px", false, 0, 0, false},  // pixels are whole
      {"6 x 4", false, 0, 0, false},    {"px", false, 0, 0, false},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<PictureSize> size = parse_picture_size(c.text);
    ASSERT_EQ(size.has_value(), c.read);
    if (!size) continue;
    EXPECT_EQ(size->width, c.width);
    EXPECT_EQ(size->height, c.height);
    EXPECT_EQ(size->pixels, c.pixels);
  }
}

TEST(PictureSize, ResolutionIsAWholeNumberOfDotsPerInchInItsRange) {
  EXPECT_EQ(parse_picture_dpi("300"), 300);
  EXPECT_EQ(parse_picture_dpi("10"), 10);
  EXPECT_EQ(parse_picture_dpi("1200"), 1200);
  for (const char* refused : {"9", "1201", "300.0", "-300", "3e2", "", "dpi"})
    EXPECT_FALSE(parse_picture_dpi(refused)) << refused;
}

struct GeometryCase {
  const char* name;
  std::optional<PictureSize> size;
  std::optional<int> dpi;
  double width, height;  // layout units, 96 an inch
  int pixel_width, pixel_height;
};

TEST(PictureSize, GeometryKeepsTheFigureAndScalesItsPixels) {
  const GeometryCase cases[] = {
      // The default: the picture's own units, one pixel each.
      {"default", std::nullopt, std::nullopt, 800, 500, 800, 500},
      // Its physical size, 800/96 x 500/96 in, at 300 dpi: 2500 x 1562.5 pixels.
      {"default at 300 dpi", std::nullopt, 300, 800, 500, 2500, 1563},
      {"6 x 4 in", PictureSize{6, 4, false}, std::nullopt, 576, 384, 576, 384},
      {"6 x 4 in at 300 dpi", PictureSize{6, 4, false}, 300, 576, 384, 1800, 1200},
      {"1200 x 800 px", PictureSize{1200, 800, true}, std::nullopt, 1200, 800, 1200, 800},
      // 1200 px at 300 dpi are 4 in, laid out in 384 units.
      {"1200 x 800 px at 300 dpi", PictureSize{1200, 800, true}, 300, 384, 256, 1200, 800},
  };
  for (const GeometryCase& c : cases) {
    SCOPED_TRACE(c.name);
    const PictureGeometry geometry = picture_geometry(c.size, c.dpi, {800, 500});
    EXPECT_DOUBLE_EQ(geometry.width, c.width);
    EXPECT_DOUBLE_EQ(geometry.height, c.height);
    EXPECT_EQ(geometry.pixel_width, c.pixel_width);
    EXPECT_EQ(geometry.pixel_height, c.pixel_height);
    EXPECT_EQ(geometry.dpi, c.dpi);
    EXPECT_TRUE(picture_fits(geometry));
  }
  EXPECT_FALSE(picture_fits(picture_geometry(PictureSize{40, 30, false}, 300, {800, 500})));  // 12000 px wide
  EXPECT_TRUE(picture_fits(picture_geometry(PictureSize{10000, 10000, true}, std::nullopt, {800, 500})));
  EXPECT_FALSE(picture_fits(picture_geometry(PictureSize{10001, 10, true}, std::nullopt, {800, 500})));
}

TEST(PictureSize, TextsNameTheOptionAndTheRule) {
  EXPECT_EQ(picture_size_error("--profile-size", "6x4cm"),
            "--profile-size: \"6x4cm\" is not a size: give WxH in inches (6x4) or in pixels (1200x800px)");
  EXPECT_EQ(picture_dpi_error("--dpi", "5"),
            "--dpi: \"5\" is not a resolution: give whole dots per inch from 10 to 1200");
  EXPECT_EQ(picture_too_large_error("--profile-size", picture_geometry(PictureSize{40, 30, false}, 300, {800, 500})),
            "--profile-size: the picture would be 12000 x 9000 pixels; at most 10000 a side");
  EXPECT_EQ(picture_geometry_text(picture_geometry(PictureSize{6, 4, false}, 300, {800, 500})),
            "1800 x 1200 pixels (6.00 x 4.00 in at 300 dpi)");
}

}  // namespace
}  // namespace korvan
