#include "plot/plot_file.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <string_view>

#include "core/files/text_file_writer.h"
#include "plot/text_as_paths.h"

namespace korvan::plot {
namespace {

void paint_on_white(QPainter& painter, QSize size, const Painting& paint) {
  const QRectF area(QPointF(0, 0), QSizeF(size));
  painter.fillRect(area, Qt::white);
  paint(painter, area);
}

}  // namespace

QByteArray render_picture(PlotFileFormat format, QSize size, const Painting& paint) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (format == PlotFileFormat::svg) {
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
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    {
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setRenderHint(QPainter::TextAntialiasing);
      paint_on_white(painter, size, paint);
    }
    image.save(&buffer, "PNG");
  }
  return bytes;
}

void write_picture(const std::filesystem::path& path, QSize size, const Painting& paint) {
  const std::optional<PlotFileFormat> format = plot_file_format(path);
  if (!format) throw SaveError("Not a .png or .svg file name: '" + path.string() + "'");
  const QByteArray bytes = render_picture(*format, size, paint);
  write_binary_file(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace korvan::plot
