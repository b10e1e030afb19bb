#include "gui/theme/clearlooks_style.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>

namespace korvan::gui {

namespace {

const QColor WINDOW_GREY(0xf0, 0xf0, 0xf0);
const QColor SELECTION_BLUE(0x86, 0xab, 0xd9);
const QColor BORDER_GREY(0x9a, 0x9a, 0x9a);

// Command buttons: a rounded bevel whose gradient runs from a near-white top
// to a slightly darker bottom, pressed buttons the other way round.
void draw_button_bevel(const QStyleOption& option, QPainter& painter) {
  const QRectF box = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5);
  const QColor base = option.palette.color(QPalette::Button);
  const bool pressed = option.state & (QStyle::State_Sunken | QStyle::State_On);
  const bool hovered = (option.state & QStyle::State_MouseOver) && (option.state & QStyle::State_Enabled);

  QLinearGradient gradient(box.topLeft(), box.bottomLeft());
  QColor top = base.lighter(pressed ? 96 : 108);
  QColor bottom = base.darker(pressed ? 100 : 110);
  if (hovered && !pressed) {
    top = top.lighter(103);
    bottom = bottom.lighter(103);
  }
  gradient.setColorAt(0.0, pressed ? bottom : top);
  gradient.setColorAt(1.0, pressed ? top : bottom);

  QPainterPath outline;
  outline.addRoundedRect(box, 3.0, 3.0);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.fillPath(outline, gradient);
  const bool focused = option.state & QStyle::State_HasFocus;
  painter.setPen(focused ? SELECTION_BLUE.darker(115) : BORDER_GREY);
  painter.drawPath(outline);
  painter.restore();
}

}  // namespace

ClearlooksStyle::ClearlooksStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {
  setObjectName(QStringLiteral("clearlooks"));
}

QPalette ClearlooksStyle::standardPalette() const {
  QPalette palette(Qt::black, WINDOW_GREY);
  palette.setColor(QPalette::Window, WINDOW_GREY);
  palette.setColor(QPalette::Button, WINDOW_GREY);
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::AlternateBase, QColor(0xf5, 0xf5, 0xf5));
  palette.setColor(QPalette::Highlight, SELECTION_BLUE);
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::ToolTipBase, QColor(0xf5, 0xf5, 0xb5));
  palette.setColor(QPalette::ToolTipText, Qt::black);
  palette.setColor(QPalette::Light, Qt::white);
  palette.setColor(QPalette::Midlight, QColor(0xe4, 0xe4, 0xe4));
  palette.setColor(QPalette::Mid, QColor(0xb8, 0xb8, 0xb8));
  palette.setColor(QPalette::Dark, BORDER_GREY);
  palette.setColor(QPalette::Shadow, QColor(0x6e, 0x6e, 0x6e));
  const QColor greyed(0x8d, 0x8d, 0x8d);
  palette.setColor(QPalette::Disabled, QPalette::WindowText, greyed);
  palette.setColor(QPalette::Disabled, QPalette::Text, greyed);
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, greyed);
  palette.setColor(QPalette::Disabled, QPalette::Base, WINDOW_GREY);
  palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0xc8, 0xd4, 0xe4));
  return palette;
}

void ClearlooksStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const {
  if (element == PE_PanelButtonCommand && option != nullptr && painter != nullptr) {
    draw_button_bevel(*option, *painter);
    return;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

int ClearlooksStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  // Compact buttons, as in the GTK theme the name comes from.
  if (metric == PM_ButtonMargin) return 4;
  return QProxyStyle::pixelMetric(metric, option, widget);
}

}  // namespace korvan::gui
