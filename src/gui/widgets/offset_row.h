#pragma once
// A row of widgets at fixed x offsets from its left edge, each vertically
// centred; as high as its tallest widget. Follows its widgets' size hints.

#include <QWidget>
#include <utility>
#include <vector>

namespace korvan::gui {

class OffsetRow : public QWidget {
  Q_OBJECT

 public:
  explicit OffsetRow(QWidget* parent = nullptr);

  // `widget` becomes a child of the row, at `x`.
  void add(QWidget* widget, int x);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void arrange();

  std::vector<std::pair<QWidget*, int>> placed_;
};

}  // namespace korvan::gui
