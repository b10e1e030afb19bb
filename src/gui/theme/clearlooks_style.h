#pragma once
// "clearlooks": light grey gradients and a soft blue selection, drawn on top
// of Qt's Fusion style.

#include <QProxyStyle>

namespace korvan::gui {

class ClearlooksStyle : public QProxyStyle {
  Q_OBJECT

 public:
  ClearlooksStyle();

  QPalette standardPalette() const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
};

}  // namespace korvan::gui
