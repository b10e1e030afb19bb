#pragma once
// A one-line status text that clears itself: where a Save wrote its file,
// said without a box to close.

#include <QLabel>

namespace korvan::gui {

class StatusLabel : public QLabel {
 public:
  static constexpr int SHOWN_MS = 10000;

  explicit StatusLabel(QWidget* parent = nullptr);

  // Shows `text` for SHOWN_MS, or until the next text.
  void show_for_a_while(const QString& text);

 private:
  int shown_ = 0;  // counts the texts, so that an older one's timer clears nothing
};

}  // namespace korvan::gui
