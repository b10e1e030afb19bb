#pragma once
// Tools > Energy profile...: the diagram of one or several runs since
// start-up, as ΔG or ΔH, redrawn at once when the choice changes, and saved
// as PNG or SVG.

#include <QWidget>
#include <functional>
#include <vector>

#include "core/profile/profile_run.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace korvan::gui {

class StatusLabel;
class UserDialogs;

// One run as the window offers it: its diagram data in both quantities.
struct ProfileChoice {
  ProfileRun free_energy;
  ProfileRun enthalpy;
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

  // `runs` gives the runs since start-up, oldest first; a top-level window
  // owned by `owner`, deleted when closed.
  EnergyProfileWindow(QWidget* owner, UserDialogs& dialogs, Runs runs);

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
  StatusLabel* status = nullptr;  // "Saved to …" after a save

 private:
  void save(const QString& filter, const QString& suffix);

  UserDialogs& dialogs_;
  Runs runs_;
  std::vector<ProfileChoice> choices_;
};

}  // namespace korvan::gui
