#pragma once
// A picture written to a PNG or SVG file: whatever draws it with a QPainter
// draws the same into both.

#include <QByteArray>
#include <QRectF>
#include <QSize>
#include <filesystem>
#include <functional>
#include <optional>

#include "core/files/picture_file_format.h"
#include "core/files/picture_size.h"

class QPainter;

namespace korvan::plot {

// Draws a picture into the rectangle it is given.
using Painting = std::function<void(QPainter& painter, const QRectF& area)>;

// The geometry of a picture of `size` layout units at the default resolution.
PictureGeometry default_geometry(QSize size);

// The file's bytes: a PNG of the geometry's pixels on white, the picture laid
// out in its layout units and scaled to them (with its dpi recorded when one
// was asked for), or an SVG document of its layout units (on white too, so
// both look alike).
QByteArray render_picture(PlotFileFormat format, const PictureGeometry& geometry, const Painting& paint);

// The same at the default resolution of `size` layout units.
QByteArray render_picture(PlotFileFormat format, QSize size, const Painting& paint);
void write_picture(const std::filesystem::path& path, QSize size, const Painting& paint);

// Renders and writes the file atomically, as every output of Korvan is
// written; the format follows the suffix. Throws SaveError, also for a
// suffix that is neither .png nor .svg.
void write_picture(const std::filesystem::path& path, const PictureGeometry& geometry, const Painting& paint);

}  // namespace korvan::plot
