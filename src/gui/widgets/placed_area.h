#pragma once
// A plain area whose children sit at fixed pixel positions, each at the size
// its own grid or content asks for; what does not fit is cut off.

#include <QFrame>
#include <QPointer>
#include <utility>
#include <vector>

namespace korvan::gui {

class PlacedArea : public QFrame {
  Q_OBJECT

 public:
  explicit PlacedArea(QWidget* parent = nullptr);

  // `widget` becomes a child of the area with its top-left corner at (x, y).
  // Children made later lie on top of earlier ones where they overlap.
  void place_at(QWidget* widget, int x, int y);

  // Gives every placed child its size hint (done again whenever one of them
  // asks for another size while the area is shown).
  void arrange();

 protected:
  bool event(QEvent* event) override;

 private:
  std::vector<QPointer<QWidget>> placed_;
};

}  // namespace korvan::gui
