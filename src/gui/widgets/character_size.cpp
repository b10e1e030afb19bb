#include "gui/widgets/character_size.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <cmath>
#include <functional>

namespace korvan::gui {

namespace {

// Applies a size now and again whenever the watched widget's font or style
// changes.
class FollowFont : public QObject {
 public:
  FollowFont(QWidget& widget, std::function<void()> resize) : QObject(&widget), resize_(std::move(resize)) {
    resize_();
    widget.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::FontChange || type == QEvent::StyleChange || type == QEvent::Polish) resize_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> resize_;
};

int zero_width(const QWidget& widget) { return widget.fontMetrics().horizontalAdvance(QLatin1Char('0')); }

// A text panel lays its characters out at their fractional width (7.2 px in
// a 9 pt fixed-pitch face), which the whole pixels of zero_width round
// down: 40 columns would then end 8 px past a 40-column panel's edge.
qreal exact_zero_width(const QWidget& widget) {
  return QFontMetricsF(widget.font()).horizontalAdvance(QLatin1Char('0'));
}

}  // namespace

void set_width_chars(QLabel& label, int chars) {
  new FollowFont(label, [&label, chars] { label.setFixedWidth(zero_width(label) * chars); });
}

void set_width_chars(QLineEdit& entry, int chars) {
  new FollowFont(entry, [&entry, chars] {
    const int frame = entry.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &entry);
    const QMargins margins = entry.textMargins();
    // QLineEdit keeps 2 pixels of its own on each side of the text.
    entry.setFixedWidth(zero_width(entry) * chars + 2 * frame + 4 + margins.left() + margins.right());
  });
}

void set_width_chars(QPushButton& button, int chars) {
  new FollowFont(button, [&button, chars] {
    const int margin = button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
    const int frame = button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    button.setFixedWidth(zero_width(button) * chars + 2 * (margin + frame));
  });
}

void set_width_chars(QComboBox& list, int chars) {
  list.setMinimumContentsLength(chars);
  new FollowFont(list, [&list, chars] {
    // Computed here rather than by sizeHint, which QComboBox caches until it
    // has seen the font change itself.
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = list.isEditable();
    const QSize text(zero_width(list) * chars, list.fontMetrics().height());
    list.setFixedWidth(list.style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, &list).width());
  });
}

void set_text_width(QAbstractScrollArea& panel, int chars) {
  new FollowFont(panel, [&panel, chars] {
    const int frame = 2 * panel.frameWidth();
    int margin = 0;
    if (auto* text = qobject_cast<QPlainTextEdit*>(&panel))
      margin = 2 * static_cast<int>(text->document()->documentMargin());
    const int scroll_bar = panel.verticalScrollBar()->sizeHint().width();
    const int text = static_cast<int>(std::ceil(exact_zero_width(panel) * chars));
    panel.setMinimumWidth(text + frame + margin + scroll_bar);
  });
}

void set_tab_width_chars(QPlainTextEdit& panel, int chars) {
  new FollowFont(panel, [&panel, chars] { panel.setTabStopDistance(exact_zero_width(panel) * chars); });
}

}  // namespace korvan::gui
