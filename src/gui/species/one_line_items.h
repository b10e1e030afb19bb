#pragma once
// The structure chooser's item delegate: each item holds its job title as
// stored, with the line feed of its line; the list draws it on one line.
// (The default delegate shows a line feed as a line separator, which makes
// every row two lines high.)

#include <QStyledItemDelegate>

namespace korvan::gui {

class OneLineItems : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    QString& text = option->text;
    while (text.endsWith(u'\n') || text.endsWith(u'\r') || text.endsWith(QChar::LineSeparator)) text.chop(1);
  }
};

}  // namespace korvan::gui
