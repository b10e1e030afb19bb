#include "gui/widgets/elided_label.h"

#include <QPainter>
#include <QStyle>

namespace korvan::gui {

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  setTextFormat(Qt::PlainText);
}

QSize ElidedLabel::sizeHint() const {
  const QMargins margins = contentsMargins();
  return {margins.left() + margins.right(), fontMetrics().height() + margins.top() + margins.bottom()};
}

QString ElidedLabel::shown_text() const {
  return fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width());
}

void ElidedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  style()->drawItemText(&painter, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                        isEnabled(), shown_text(), foregroundRole());
}

}  // namespace korvan::gui
