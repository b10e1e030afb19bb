#pragma once
// Tools > Network...: a reaction network's concentrations over time. Open a
// network file, set the end time, the temperature and the time axis,
// Simulate: the rates are computed and the network integrated on a thread of
// its own, with a progress bar and Cancel, and the window shows the plot of
// the concentrations (hover for values), the steps' rate constants and the
// final concentrations; Save table (CSV) and Save plot (PNG or SVG, of the
// size and resolution of the boxes beside it). Save runs as network... writes
// the runs made in the main window as a network file and opens it. Cancel also
// stops a simulation whose files are being read.

#include <QString>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "core/network/network_simulation.h"
#include "core/network/runs_as_network.h"
#include "core/plot/concentration_plot.h"

class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace korvan::gui {

class PictureSizeChoice;
class UserDialogs;

class NetworkWindow : public QWidget {
 public:
  // The runs made so far, asked for when they are saved as a network.
  using RunsSource = std::function<std::vector<NetworkRun>()>;

  // A top-level window owned by `owner`, hidden when closed.
  NetworkWindow(QWidget* owner, UserDialogs& dialogs, RunsSource runs = {});
  // Stops a simulation still running and waits for its thread.
  ~NetworkWindow() override;

  // Open network...: asks for a file, then reads it; a malformed network
  // shows its file, line and reason in an error box.
  void open_network();
  void open_network(const QString& path);
  // Save runs as network...: asks for a file, writes the runs there and
  // opens it; an error box when there is no run or the file cannot be written.
  void save_runs_as_network();
  // Reads the boxes and starts the simulation on its thread; the result
  // (or its error box) arrives on the UI thread.
  void simulate();
  void cancel();
  void save_table();
  void save_plot();
  // What hovering point `index` of species `species` shows.
  void show_point(std::size_t species, int index);

  bool running() const { return worker_.joinable(); }
  const std::optional<NetworkSimulation>& result() const { return result_; }

  QPushButton* open_button = nullptr;
  QPushButton* save_runs_button = nullptr;
  QLabel* file_label = nullptr;
  QLineEdit* end_time_box = nullptr;
  QLineEdit* temperature_box = nullptr;
  QComboBox* scale_choice = nullptr;
  QPushButton* simulate_button = nullptr;
  QPushButton* cancel_button = nullptr;
  QProgressBar* progress_bar = nullptr;
  QChartView* chart_view = nullptr;
  QLabel* point_label = nullptr;
  QTableWidget* steps_table = nullptr;
  QTableWidget* final_table = nullptr;
  QPushButton* save_table_button = nullptr;
  QPushButton* save_plot_button = nullptr;
  PictureSizeChoice* plot_size = nullptr;  // the saved plot's size and resolution

 private:
  struct Outcome;
  void build_controls();
  void finish(std::shared_ptr<Outcome> outcome);
  void show_result();
  void set_running(bool running);

  UserDialogs& dialogs_;
  RunsSource runs_;
  std::optional<NetworkDefinition> network_;
  std::optional<NetworkSimulation> result_;
  ConcentrationPlot plot_;
  std::thread worker_;
  std::shared_ptr<std::atomic<bool>> cancelled_;
};

}  // namespace korvan::gui
