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

class QPainter;

namespace korvan::plot {

// Draws a picture into the rectangle it is given.
using Painting = std::function<void(QPainter& painter, const QRectF& area)>;

// The file's bytes: a PNG of `size` pixels on white, or an SVG document of
// that size (on white too, so both look alike).
QByteArray render_picture(PlotFileFormat format, QSize size, const Painting& paint);

// Renders and writes the file atomically, as every output of Korvan is
// written; the format follows the suffix. Throws SaveError, also for a
// suffix that is neither .png nor .svg.
void write_picture(const std::filesystem::path& path, QSize size, const Painting& paint);

}  // namespace korvan::plot
