#include "gui/mathtext/math_fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <algorithm>
#include <cmath>

namespace korvan::gui::mathtext {

namespace {

constexpr double kReferencePixelSize = 100.0;

QRawFont load_face() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(static_cast<int>(kReferencePixelSize));
  return QRawFont::fromFont(font, QFontDatabase::Greek);
}

// Computer Modern's x-height in ems; TeX's script and fraction shifts are
// given for it and grow with the x-height of the face in use.
constexpr double kTexXHeight = 0.430555;

}  // namespace

MathFonts::MathFonts() : upright_(load_face()) {}

const QRawFont& MathFonts::face(double pixel_size) {
  const long key = std::lround(pixel_size * 1000.0);
  auto found = sized_.find(key);
  if (found == sized_.end()) {
    QRawFont sized = upright_;
    sized.setPixelSize(pixel_size);
    found = sized_.emplace(key, std::move(sized)).first;
  }
  return found->second;
}

MathFontParameters MathFonts::parameters(double pixel_size) {
  const QRawFont& font = face(pixel_size);
  MathFontParameters p;
  p.em = pixel_size;
  p.x_height = font.xHeight() > 0 ? font.xHeight() : 0.5 * pixel_size;

  const QList<quint32> minus = font.glyphIndexesForString(QString(QChar(u'−')));
  const QRectF minus_ink = minus.isEmpty() ? QRectF() : font.boundingRect(minus.front());
  p.axis_height = minus_ink.isValid() && minus_ink.height() > 0 ? -minus_ink.center().y() : 0.5 * p.x_height;

  p.rule_thickness = std::max(font.lineThickness(), 0.04 * pixel_size);

  const double k = p.x_height / pixel_size / kTexXHeight;
  p.sup1 = 0.412892 * k * pixel_size;
  p.sup2 = 0.362892 * k * pixel_size;
  p.sup3 = 0.288889 * k * pixel_size;
  p.sub1 = 0.150000 * k * pixel_size;
  p.sub2 = 0.247217 * k * pixel_size;
  p.sup_drop = 0.386108 * k * pixel_size;
  p.sub_drop = 0.050000 * k * pixel_size;
  // Computer Modern's axis is at 0.25 em: keep the shifts' distance from it.
  p.num1 = p.axis_height + (0.676508 - 0.25) * k * pixel_size;
  p.num2 = p.axis_height + (0.393732 - 0.25) * k * pixel_size;
  p.denom1 = -p.axis_height + (0.685951 + 0.25) * k * pixel_size;
  p.denom2 = -p.axis_height + (0.344841 + 0.25) * k * pixel_size;
  return p;
}

}  // namespace korvan::gui::mathtext
