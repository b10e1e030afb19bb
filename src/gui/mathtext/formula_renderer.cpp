#include "gui/mathtext/formula_renderer.h"

#include <QBuffer>
#include <QPainter>
#include <cmath>

#include "gui/mathtext/math_fonts.h"
#include "gui/mathtext/math_layout.h"
#include "gui/mathtext/math_parser.h"

namespace korvan::gui::mathtext {

namespace {

constexpr int kMarginPixels = 3;
constexpr double kInchesPerMetre = 1.0 / 0.0254;

QImage draw(const Box& box, double dpi) {
  const QRectF ink = box.ink_bounds();
  // Whole-pixel offsets keep the bars on pixel rows.
  const double dx = kMarginPixels - std::floor(ink.left());
  const double dy = kMarginPixels - std::floor(ink.top());
  const int width = static_cast<int>(std::ceil(ink.right() + dx)) + kMarginPixels;
  const int height = static_cast<int>(std::ceil(ink.bottom() + dy)) + kMarginPixels;

  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  const int dots_per_metre = static_cast<int>(std::lround(dpi * kInchesPerMetre));
  image.setDotsPerMeterX(dots_per_metre);
  image.setDotsPerMeterY(dots_per_metre);

  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(dx, dy);
  for (const Ink& item : box.inks) {
    if (item.kind == Ink::Kind::Rule) {
      // A bar thinner than a pixel would smear over two rows.
      const QRectF bar = item.bounds();
      const double top = std::round(bar.top() + dy) - dy;
      const double thickness = std::max(1.0, std::round(bar.height()));
      painter.fillRect(QRectF(bar.left(), top, bar.width(), thickness), Qt::black);
    } else {
      painter.fillPath(item.path, Qt::black);
    }
  }
  return image;
}

}  // namespace

QString prepare_formula(const QString& formula) {
  QString prepared = formula;
  prepared.replace(QStringLiteral("\\ddagger"), QStringLiteral("‡"));
  prepared.replace(QStringLiteral("\\text{"), QStringLiteral("\\mathrm{"));
  return prepared;
}

RenderedFormula render_formula(const QString& formula, double points, double dpi) {
  const ParsedFormula parsed = parse_formula(prepare_formula(formula));
  if (!parsed.list) return {QByteArray(), QImage(), parsed.error};

  MathFonts fonts;
  const Box box = typeset(*parsed.list, fonts, points * dpi / 72.0);
  if (box.inks.empty()) return {QByteArray(), QImage(), QStringLiteral("the formula draws nothing")};

  RenderedFormula rendered;
  QBuffer buffer(&rendered.png);
  buffer.open(QIODevice::WriteOnly);
  draw(box, dpi).save(&buffer, "PNG");
  rendered.image = QImage::fromData(rendered.png, "PNG");
  if (rendered.image.isNull()) rendered.error = QStringLiteral("the PNG could not be decoded");
  return rendered;
}

}  // namespace korvan::gui::mathtext
