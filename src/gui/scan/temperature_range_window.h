#pragma once
// Tools > Temperature range...: the loaded pathway's rate constant over a
// range of temperatures, as a table and an Arrhenius plot, with the fits.

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "core/engine/pathway_run.h"
#include "core/plot/arrhenius_plot.h"
#include "core/scan/scan_result.h"

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace korvan::gui {

class PictureSizeChoice;
class StatusLabel;
class UserDialogs;

class TemperatureRangeWindow : public QWidget {
 public:
  // The species and conditions of the main window as they are now.
  using RequestSource = std::function<RunRequest()>;
  // Shows which of the main window's diffusion boxes cannot be used.
  using BoxFlasher = std::function<void(const std::vector<DiffusionBox>&)>;

  // Over the main window's species and conditions, taken from `current` at
  // each Compute; a top-level window owned by `owner`, hidden when closed.
  TemperatureRangeWindow(QWidget* owner, UserDialogs& dialogs, RequestSource current, BoxFlasher flash);

  // Compute: reads the boxes, takes the main window's pathway and options as
  // they are now, scans, fills the table, the fits and the plot; a box or a
  // check that fails shows its error box instead.
  void compute();
  // Save table (CSV) and Save plot (PNG or SVG): ask for a file, write it.
  void save_table();
  void save_plot();
  // What hovering the plotted point `index` shows (below the plot and as a tooltip).
  void show_point(int index);

  QLineEdit* from_box = nullptr;
  QLineEdit* to_box = nullptr;
  QLineEdit* step_box = nullptr;
  QComboBox* tunnelling_choice = nullptr;
  QLineEdit* scale_box = nullptr;
  QComboBox* entropy_choice = nullptr;
  QComboBox* enthalpy_choice = nullptr;
  QLineEdit* cutoff_box = nullptr;
  QPushButton* compute_button = nullptr;
  QLabel* conditions_label = nullptr;
  QTableWidget* table = nullptr;
  QPlainTextEdit* fits_text = nullptr;
  QChartView* chart_view = nullptr;
  QLabel* point_label = nullptr;
  QPushButton* save_table_button = nullptr;
  QPushButton* save_plot_button = nullptr;
  PictureSizeChoice* plot_size = nullptr;  // the saved plot's size and resolution
  StatusLabel* status = nullptr;           // "Saved to …" after a save

  // The last scan; none before the first Compute.
  const std::optional<ScanResult>& result() const { return result_; }

 private:
  void build_controls();
  void show_result();
  void show_plot();

  UserDialogs& dialogs_;
  RequestSource current_request_;
  BoxFlasher flash_boxes_;
  std::optional<ScanResult> result_;
  ArrheniusPlot plot_;
};

}  // namespace korvan::gui
