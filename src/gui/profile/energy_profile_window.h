#pragma once
// Tools > Energy profile...: the diagram of one or several runs since
// start-up (electron-transfer steps among them), as ΔG or ΔH, redrawn at once
// when the choice changes, and saved as PNG or SVG.

#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/engine/roles.h"
#include "core/profile/profile_run.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace korvan::gui {

class PictureSizeChoice;
class StatusLabel;
class UserDialogs;

// One run as the window offers it: its diagram data in both quantities, and
// its species' names (the files' base names, empty for a species not given)
// and the names the user gave them (empty for none).
struct ProfileChoice {
  ProfileRun free_energy;
  ProfileRun enthalpy;
  std::array<std::string, ROLE_COUNT> file_names;
  std::array<std::string, ROLE_COUNT> given_names;
};

// The widget the diagram is painted on.
class EnergyProfileView : public QWidget {
 public:
  explicit EnergyProfileView(QWidget* parent);
  void show_runs(std::vector<ProfileRun> runs, ProfileQuantity quantity);
  const std::vector<ProfileRun>& runs() const { return runs_; }
  ProfileQuantity quantity() const { return quantity_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<ProfileRun> runs_;
  ProfileQuantity quantity_ = ProfileQuantity::free_energy;
};

class EnergyProfileWindow : public QWidget {
 public:
  using Runs = std::function<std::vector<ProfileChoice>()>;
  // Gives species `slot` (role order) of run `run` the name `name` (empty: its file's).
  using Rename = std::function<void(std::size_t run, std::size_t slot, const std::string& name)>;

  // `runs` gives the runs since start-up, oldest first; a top-level window
  // owned by `owner`, deleted when closed.
  EnergyProfileWindow(QWidget* owner, UserDialogs& dialogs, Runs runs, Rename renamer = {});

  // Lists the runs again (after a new run), keeping the selection; a new run
  // is selected when nothing was.
  void refresh();
  // Draws the selected runs in the chosen quantity.
  void redraw();
  // Ask for a file name, then write the diagram as shown.
  void save_png();
  void save_svg();

  QListWidget* run_list = nullptr;
  QComboBox* quantity_choice = nullptr;  // "ΔG" or "ΔH"
  QLabel* no_run_label = nullptr;
  EnergyProfileView* view = nullptr;
  QPushButton* save_png_button = nullptr;
  QPushButton* save_svg_button = nullptr;
  PictureSizeChoice* picture_size = nullptr;  // the saved diagram's size and resolution
  // The selected run's species' names, in role order: enabled for one run's
  // species that have a file.
  std::array<QLineEdit*, ROLE_COUNT> name_boxes{};
  StatusLabel* status = nullptr;  // "Saved to …" after a save

 private:
  void save(const QString& filter, const QString& suffix);
  // The selected runs' rows, in list order.
  std::vector<int> selected_rows() const;
  // The name boxes from the one selected run, or empty and disabled.
  void show_names();
  void rename(std::size_t slot, const QString& name);

  UserDialogs& dialogs_;
  Runs runs_;
  Rename rename_;
  std::vector<ProfileChoice> choices_;
};

}  // namespace korvan::gui
