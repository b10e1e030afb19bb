#pragma once
// The structure chooser: a modal dialog listing the jobs of one file.

#include <QDialog>
#include <QString>
#include <memory>
#include <vector>

class QComboBox;
class QPushButton;

namespace korvan {
class Estructura;
}

namespace korvan::gui {

class SelectStructure : public QDialog {
  Q_OBJECT

 public:
  using Structure = std::shared_ptr<const Estructura>;

  SelectStructure(QWidget* parent, std::vector<Structure> estructuras);

  // Shows a chooser modally and returns, once it has closed, its result.
  static Structure choose(QWidget* parent, std::vector<Structure> estructuras);

  std::vector<Structure> Estructuras;
  Structure result;  // null until OK gives a structure
  QString sistema;
  QComboBox* structure_list = nullptr;  // one item per offered structure
  QPushButton* view_button = nullptr;
  QPushButton* ok_button = nullptr;      // enabled once an item is picked
  QPushButton* cancel_button = nullptr;  // as Escape: the slot stays as it was

 private:
  // The picked item's structure; null when none is picked.
  Structure picked() const;
  void view();
  void ok();
};

}  // namespace korvan::gui
