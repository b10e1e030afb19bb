#pragma once
// The structure chooser: a modal dialog listing the jobs of one file.

#include <QDialog>
#include <QString>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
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
  // Reads job `index` (0-based) of the listed file again; called on a reader
  // thread, so it owns what it uses. Throws a std::exception whose text says
  // why it gives no job.
  using JobReader = std::function<Structure(std::size_t index)>;
  // Shows a text in a box (a job that could not be read again for view).
  using ErrorBox = std::function<void(const std::string& text)>;

  // Every job held.
  SelectStructure(QWidget* parent, std::vector<Structure> estructuras);
  // The jobs' items of the file `file_name`, the last job held, and a
  // reader for the others.
  SelectStructure(QWidget* parent, std::string file_name, std::vector<std::string> items, Structure last,
                  JobReader read_job, ErrorBox error_box);

  // Shows a chooser of the listed jobs modally and returns, once it has
  // closed, the 0-based index of the job picked; none when it was closed
  // without one.
  static std::optional<std::size_t> choose(QWidget* parent, std::string file_name, std::vector<std::string> items,
                                           Structure last, JobReader read_job, ErrorBox error_box);

  std::vector<Structure> Estructuras;       // every job, when the chooser was given them
  Structure result;                         // the job OK gave, when it is held; null until then
  std::optional<std::size_t> result_index;  // the index OK gave
  QString sistema;
  QComboBox* structure_list = nullptr;  // one item per offered structure
  QPushButton* view_button = nullptr;
  QPushButton* ok_button = nullptr;      // enabled once an item is picked
  QPushButton* cancel_button = nullptr;  // as Escape: the slot stays as it was

 private:
  void build(const std::vector<std::string>& items);
  // The job at `index` when the chooser holds it; null otherwise.
  Structure held(std::size_t index) const;
  std::optional<std::size_t> picked_index() const;
  void view();
  void ok();

  std::string file_name_;
  Structure last_;
  std::size_t count_ = 0;
  JobReader read_job_;
  ErrorBox error_box_;
};

}  // namespace korvan::gui
