#pragma once
// A row of widgets at x offsets from its left edge, each vertically centred;
// as high as its tallest widget. A widget whose offset would put it under the
// one before (its text measured wider than the offsets allow) moves right
// just far enough to stand clear of it. Follows its widgets' size hints.

#include <QWidget>
#include <utility>
#include <vector>

namespace korvan::gui {

class OffsetRow : public QWidget {
  Q_OBJECT

 public:
  explicit OffsetRow(QWidget* parent = nullptr);

  // Space kept between a widget and the one before when it had to move.
  static constexpr int GAP = 6;

  // `widget` becomes a child of the row, at `x` or just right of the widget
  // added before it.
  void add(QWidget* widget, int x);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void arrange();
  // Where each widget stands: its offset, or clear of the one before.
  std::vector<int> positions() const;

  std::vector<std::pair<QWidget*, int>> placed_;
};

}  // namespace korvan::gui
