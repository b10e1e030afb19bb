#pragma once
// A one-line label that never asks for more width than its cell gives it:
// a text too long for that width is drawn with its middle elided. text()
// stays the whole text.

#include <QLabel>

namespace korvan::gui {

class ElidedLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ElidedLabel(QWidget* parent = nullptr);

  // One line high, even when empty; no width of its own.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

  // The text as it is drawn in the label's present width.
  QString shown_text() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace korvan::gui
