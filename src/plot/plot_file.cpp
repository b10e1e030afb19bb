#include "plot/plot_file.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cmath>
#include <string_view>

#include "core/files/text_file_writer.h"
#include "plot/text_as_paths.h"

namespace korvan::plot {
namespace {

void paint_on_white(QPainter& painter, QSizeF size, const Painting& paint) {
  const QRectF area(QPointF(0, 0), size);
  painter.fillRect(area, Qt::white);
  paint(painter, area);
}

}  // namespace

PictureGeometry default_geometry(QSize size) {
  return picture_geometry(std::nullopt, std::nullopt, {size.width(), size.height()});
}

QByteArray render_picture(PlotFileFormat format, const PictureGeometry& geometry, const Painting& paint) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (format == PlotFileFormat::svg) {
    const QSize size(static_cast<int>(std::lround(geometry.width)), static_cast<int>(std::lround(geometry.height)));
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setResolution(96);  // CSS pixels: a browser shows the picture at `size`
    svg.setViewBox(QRect(QPoint(0, 0), size));
    QPainter painter(&svg);
    // Glyph outlines where Qt laid the text out: librsvg and browsers measure
    // text their own way, and would run a long legend into its neighbour.
    TextAsPathsDevice outlines(painter, size);
    QPainter outlined(&outlines);
    paint_on_white(outlined, size, paint);
  } else {
    QImage image(QSize(geometry.pixel_width, geometry.pixel_height), QImage::Format_ARGB32_Premultiplied);
    if (geometry.dpi) {
      const int dots_per_metre = static_cast<int>(std::lround(*geometry.dpi / 0.0254));
      image.setDotsPerMeterX(dots_per_metre);
      image.setDotsPerMeterY(dots_per_metre);
    }
    {
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setRenderHint(QPainter::TextAntialiasing);
      // Laid out in layout units, drawn at the PNG's resolution.
      if (geometry.pixel_width != geometry.width || geometry.pixel_height != geometry.height)
        painter.scale(geometry.pixel_width / geometry.width, geometry.pixel_height / geometry.height);
      paint_on_white(painter, QSizeF(geometry.width, geometry.height), paint);
    }
    image.save(&buffer, "PNG");
  }
  return bytes;
}

QByteArray render_picture(PlotFileFormat format, QSize size, const Painting& paint) {
  return render_picture(format, default_geometry(size), paint);
}

void write_picture(const std::filesystem::path& path, QSize size, const Painting& paint) {
  write_picture(path, default_geometry(size), paint);
}

void write_picture(const std::filesystem::path& path, const PictureGeometry& geometry, const Painting& paint) {
  const std::optional<PlotFileFormat> format = plot_file_format(path);
  if (!format) throw SaveError("Not a .png or .svg file name: '" + path.string() + "'");
  const QByteArray bytes = render_picture(*format, geometry, paint);
  write_binary_file(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace korvan::plot
